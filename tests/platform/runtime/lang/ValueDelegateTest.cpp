#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Value.h"

using namespace runtime;

TEST(Value, CoercionsFollowTheRuntime) {
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_EQ(Value("12").toInt(), 12);
    EXPECT_EQ(Value(3.9).toInt(), 3);
    EXPECT_EQ(Value(-1).toUint(), 4294967295u);
    EXPECT_FALSE(Value("").toBoolean());
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_FALSE(Value(std::nan("")).toBoolean());
    EXPECT_EQ(Value(2.0).toString(), "2");
    EXPECT_EQ(Value::array({1, "a", Value()}).toString(), "1,a,");
    EXPECT_TRUE(Value(1) == Value(1.0));
    EXPECT_FALSE(Value("1") == Value(1));
}

TEST(Value, OpenObjectsAndArraysAreSharedByReference) {
    Value o = Value::object();
    Value alias = o;
    alias.set("hp", 10);
    EXPECT_EQ(o.get("hp").toInt(), 10);
    EXPECT_TRUE(o.get("missing").isUndefined());
    Value p = Value::box(Point(3, 4));
    ASSERT_NE(p.unbox<Point>(), nullptr);
    EXPECT_EQ(p.unbox<Point>()->y, 4);
    EXPECT_EQ(Value(5).unbox<Point>(), nullptr);
}

namespace {
struct Receiver {
    int calls = 0;
    double last = 0;
    void none() { ++calls; }
    void one(int* a) { ++calls; last = *a; }
    void two(int* a, const Value& v) { ++calls; last = *a + v.toNumber(); }
};
struct TypedBase { virtual ~TypedBase() = default; };
struct TypedDerived : TypedBase { int tag = 7; };
}  // namespace

TEST(Delegate, IdentityIsReceiverPlusFunction) {
    Receiver r1, r2;
    using D = Delegate<int*, const Value&>;
    EXPECT_EQ(D(&r1, &Receiver::one), D(&r1, &Receiver::one));
    EXPECT_NE(D(&r1, &Receiver::one), D(&r2, &Receiver::one));
    EXPECT_NE(D(&r1, &Receiver::one), D(&r1, &Receiver::two));
    D lambda([](int*) {});
    D copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, D([](int*) {}));
}

TEST(Delegate, CallsWithTheDeclaredNumberOfArguments) {
    Receiver r;
    int x = 5;
    using D = Delegate<int*, const Value&>;
    D d0(&r, &Receiver::none), d1(&r, &Receiver::one), d2(&r, &Receiver::two);
    EXPECT_EQ(d0.arity(), 0);
    EXPECT_EQ(d1.arity(), 1);
    EXPECT_EQ(d2.arity(), 2);
    d0(&x, Value(1));
    d1(&x, Value(1));
    EXPECT_EQ(r.last, 5);
    d2(&x, Value(1));
    EXPECT_EQ(r.last, 6);
    EXPECT_EQ(r.calls, 3);
}

TEST(Delegate, CoercesArgumentsAndChecksDowncasts) {
    double got = 0;
    Delegate<TypedBase*, const Value&> typed([&](TypedDerived* d, double v) { got = d->tag + v; });
    TypedDerived d;
    typed(&d, Value("2.5"));
    EXPECT_EQ(got, 9.5);
    TypedBase b;
    EXPECT_THROW(typed(&b, Value()), TypeError);
}

TEST(Delegate, WeakReceiverIsSkippedOnceGone) {
    auto r = std::make_shared<Receiver>();
    auto d = Delegate<>::weak(r, &Receiver::none);
    d();
    EXPECT_EQ(r->calls, 1);
    Receiver* raw = r.get();
    EXPECT_EQ(d, Delegate<>(raw, &Receiver::none));
    r.reset();
    d();  // must not crash
}
