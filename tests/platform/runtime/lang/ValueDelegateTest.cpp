/*
 * Exercises a dynamic value with script-like coercions and a delegate that calls a bound function
 * with a declared argument list. Objects and arrays are held by reference, so a change made
 * through one copy shows in the other. Turning nested arrays into text is bounded, and a trace
 * line tells of a cut. A delegate converts its arguments to the bound function's parameter types
 * and compares by receiver and function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include <string>
#include <vector>

#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/geom/Point.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/lang/Value.h"

using namespace runtime;

TEST(Value, CoercionsFollowTheRuntime) {
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_EQ(Value("12").toInt(), 12);
    EXPECT_EQ(Value(3.9).toInt(), 3);
    // A negative number wraps modulo 2^32: -1 becomes 4294967296 - 1.
    EXPECT_EQ(Value(-1).toUint(), 4294967295u);
    EXPECT_FALSE(Value("").toBoolean());
    // For text only emptiness counts, so "0" is true although its number would be zero.
    EXPECT_TRUE(Value("0").toBoolean());
    EXPECT_FALSE(Value(std::nan("")).toBoolean());
    EXPECT_EQ(Value(2.0).toString(), "2");
    // The undefined element is written as empty text but keeps its comma, hence the trailing one.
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
    // Unboxing a value that holds something else answers null instead of throwing, so callers must
    // check the pointer.
    EXPECT_EQ(Value(5).unbox<Point>(), nullptr);
}

// A raw pointer once became a Boolean without a word; now it does not compile,
// and an object reference is made from its shared_ptr.
static_assert(!std::is_constructible_v<Value, Object*>);
static_assert(!std::is_constructible_v<Value, const Object*>);
static_assert(!std::is_convertible_v<Object*, Value>);
static_assert(!std::is_constructible_v<Value, int*>);
static_assert(!std::is_constructible_v<Value, void (*)()>);
static_assert(std::is_constructible_v<Value, const char*>);
static_assert(std::is_constructible_v<Value, std::shared_ptr<Object>>);

TEST(Value, TextStaysTextAndObjectsAreReferences) {
    char buffer[] = "abc";
    EXPECT_EQ(Value(buffer).toString(), "abc");
    auto object = std::make_shared<Object>();
    Value ref(object->shared_from_this());
    EXPECT_TRUE(ref.isObject());
    EXPECT_EQ(ref.getObject(), object);
}

TEST(Value, LongTextIsSharedByCopies) {
    Value longText(std::string(1000, 'x'));
    Value copy = longText;
    // This compares the addresses of the texts, not their characters; the equality of content is
    // checked two lines below.
    EXPECT_EQ(copy.getString(), longText.getString());  // one text, two values
    EXPECT_TRUE(copy.isString());
    EXPECT_EQ(copy, Value(std::string(1000, 'x')));
    EXPECT_EQ(copy.toString().size(), 1000u);
    EXPECT_TRUE(copy.toBoolean());
    Value shortText("abc");
    // Short text is not shared: the copy has its own characters at another address.
    EXPECT_NE(Value(shortText).getString(), shortText.getString());
}

// Arrays that share their elements stand for far more text than they hold.
TEST(Value, TextOfSharedOrCyclicArraysIsCutWithATraceLine) {
    std::vector<std::string> traced;
    TraceHandler previous = setTraceHandler([&](const std::string& line) { traced.push_back(line); });

    Value nest = Value::array({std::string(100, 'w')});
    // Each round puts two references to the same array into a new one, so 21 small arrays stand
    // for over 100 MB of text.
    for (int i = 0; i < 20; ++i) nest = Value::array({nest, nest});  // 2^20 copies of 100 bytes
    Value cycle = Value::array({1});
    cycle.getArray()->push_back(cycle);
    Value deepChain = Value::array({"end"});
    // The full text would be just "end", so length alone cannot stop this one; the nesting depth
    // has to be bounded as well.
    for (int i = 0; i < 2000; ++i) deepChain = Value::array({deepChain});  // no comma ever written
    // MAX_TEXT_BYTES + 10 empty elements are joined by MAX_TEXT_BYTES + 9 commas, so the
    // separators must count towards the limit too.
    Value wide = Value::array(Array(Value::MAX_TEXT_BYTES + 10, Value("")));
    // The whole text would be 30000 * 3 + 29999 = 119999 bytes, and a cut may fall inside a
    // character.
    Value euros = Value::array(Array(30000, Value("\xE2\x82\xAC")));  // 3-byte characters
    struct Case {
        const char* what;
        Value value;
    };
    const Case cases[] = {{"nest", nest}, {"cycle", cycle}, {"deep chain", deepChain}, {"wide", wide}, {"euros", euros}};
    for (const Case& c : cases) {
        traced.clear();
        std::string text = c.value.toString();
        EXPECT_LE(text.size(), Value::MAX_TEXT_BYTES) << c.what;
        // A character cut in half would decode to U+FFFD, so finding none shows that the cut fell
        // between characters.
        EXPECT_EQ(utf8ToCodePoints(text).find(U'\uFFFD'), std::u32string::npos) << c.what;
        ASSERT_EQ(traced.size(), 1u) << c.what;
        EXPECT_NE(traced[0].find("cut"), std::string::npos) << c.what;
    }
    EXPECT_EQ(nest.toString().substr(0, 202), std::string(100, 'w') + "," + std::string(100, 'w') + ",");
    EXPECT_TRUE(std::isnan(nest.toNumber()));
    // The array holds a reference to itself, so its count would never reach zero without this.
    cycle.getArray()->clear();  // let the cycle go

    traced.clear();
    // 1000 elements of 2 bytes and 999 commas make 2999 bytes.
    EXPECT_EQ(Value::array(Array(1000, Value("ab"))).toString().size(), 2999u);  // within bounds: whole, silent
    EXPECT_TRUE(traced.empty());
    setTraceHandler(previous);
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
    // A lambda has no receiver to compare, so only copies of one delegate are equal; a second one
    // made from a like lambda differs.
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, D([](int*) {}));
}

TEST(Delegate, CallsWithTheDeclaredNumberOfArguments) {
    Receiver r;
    int x = 5;
    using D = Delegate<int*, const Value&>;
    // The bound function may take fewer arguments than the delegate declares; the surplus ones are
    // dropped at the call.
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
    // The lambda asks for a derived pointer and a double, so the call must downcast the first
    // argument and convert the second: "2.5" becomes 2.5, and 7 + 2.5 is 9.5.
    Delegate<TypedBase*, const Value&> typed([&](TypedDerived* d, double v) { got = d->tag + v; });
    TypedDerived d;
    typed(&d, Value("2.5"));
    EXPECT_EQ(got, 9.5);
    TypedBase b;
    // The object is a plain TypedBase, so the downcast fails and the call throws before the lambda
    // can read tag.
    EXPECT_THROW(typed(&b, Value()), TypeError);
}

TEST(Delegate, WeakReceiverIsSkippedOnceGone) {
    auto r = std::make_shared<Receiver>();
    auto d = Delegate<>::weak(r, &Receiver::none);
    d();
    EXPECT_EQ(r->calls, 1);
    Receiver* raw = r.get();
    // Holding the receiver weakly does not change identity: the delegate equals one made from the
    // raw pointer.
    EXPECT_EQ(d, Delegate<>(raw, &Receiver::none));
    r.reset();
    d();  // must not crash
}
