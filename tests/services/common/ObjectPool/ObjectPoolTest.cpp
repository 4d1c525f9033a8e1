/*
 * Checks the pools that keep used objects per class and hand them out again. An object given back
 * with disposeObject goes into a pool chosen by its class, and getObject takes from that pool
 * before it builds a new one. The pools outlive a test, so the fixture empties those of the
 * classes below before each one. The remaining tests cover the argument limit and failing
 * constructors or null objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/lang/Error.h"
#include "services/common/ObjectPool/ObjectPool.h"

using common::ObjectPool::ObjectPool;

namespace {

// Each test uses its own classes: the pools are process-wide.
struct Bullet : runtime::Object {
    // Declaring the constructor below suppresses the implicit default one, which the tests need
    // for building without arguments.
    Bullet() = default;
    Bullet(int a, int b) : sum(a + b) {}
    int sum = 0;
};
struct Leaf : runtime::Object {};
struct Cell : runtime::Object {};
// Derived from Cell so that a pointer's declared class and the object's real class can differ.
struct MailCell : Cell {};
struct Cloud : runtime::Object {
    // Takes any number of arguments and records how many arrived, which shows whether construct
    // passes them all on.
    template <class... A>
    explicit Cloud(A... a) : count(sizeof...(a)) {}
    size_t count;
};
struct Fragile : runtime::Object {
    explicit Fragile(bool fail) {
        if (fail) throw std::runtime_error("cannot build");
    }
};

// The pools are process-wide: each test starts with its classes' pools empty,
// whatever an earlier test or an earlier repetition left in them.
class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // getPool gives the same type whatever class is named, which is why pointers to all these
        // pools fit in one list.
        for (auto* pool :
             {&ObjectPool::getPool<Bullet>(), &ObjectPool::getPool<Leaf>(), &ObjectPool::getPool<Cell>(),
              &ObjectPool::getPool<MailCell>(), &ObjectPool::getPool<Cloud>(), &ObjectPool::getPool<Fragile>()})
            pool->clear();
    }
};

}  // namespace

TEST_F(ObjectPoolTest, EmptyPoolBuildsThenReusesLastInFirstOut) {
    EXPECT_EQ(ObjectPool::getPoolSize<Bullet>(), 0);
    auto built = ObjectPool::getObject<Bullet>(2, 3);
    EXPECT_EQ(built->sum, 5);

    auto a = std::make_shared<Bullet>();
    auto b = std::make_shared<Bullet>();
    ObjectPool::disposeObject(a);
    ObjectPool::disposeObject(b);
    EXPECT_EQ(ObjectPool::getPoolSize<Bullet>(), 2);
    // The object given back last comes out first. It keeps its sum of 0, as no constructor runs
    // for 7 and 7.
    EXPECT_EQ(ObjectPool::getObject<Bullet>(7, 7), b);  // arguments are ignored when reusing
    EXPECT_EQ(ObjectPool::getObject<Bullet>(), a);
    EXPECT_EQ(ObjectPool::getPoolSize<Bullet>(), 0);
}

TEST_F(ObjectPoolTest, GivingBackTwicePoolsTheObjectTwice) {
    auto leaf = std::make_shared<Leaf>();
    ObjectPool::disposeObject(leaf);
    ObjectPool::disposeObject(leaf);
    // No check for duplicates is made, so two callers can end up holding the same object.
    EXPECT_EQ(ObjectPool::getObject<Leaf>(), leaf);
    EXPECT_EQ(ObjectPool::getObject<Leaf>(), leaf);
}

TEST_F(ObjectPoolTest, TheExactClassDecidesUnlessOneIsNamed) {
    std::shared_ptr<Cell> mail = std::make_shared<MailCell>();
    // The pointer is declared as Cell, but the object is a MailCell and lands in the MailCell
    // pool.
    ObjectPool::disposeObject(mail);
    EXPECT_EQ(ObjectPool::getPoolSize<Cell>(), 0);
    EXPECT_EQ(ObjectPool::getPoolSize<MailCell>(), 1);

    // Naming the class overrides the object's own. A Cell pool may therefore hand out a subclass,
    // as the cast below confirms.
    ObjectPool::disposeObject<Cell>(std::make_shared<MailCell>());
    EXPECT_EQ(ObjectPool::getPoolSize<Cell>(), 1);
    std::shared_ptr<Cell> back = ObjectPool::getObject<Cell>();
    EXPECT_NE(std::dynamic_pointer_cast<MailCell>(back), nullptr);
}

TEST_F(ObjectPoolTest, ConstructTakesUpToTenArguments) {
    EXPECT_EQ(common::ObjectPool::construct<Cloud>()->count, 0u);
    EXPECT_EQ((common::ObjectPool::construct<Cloud>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)->count), 10u);
    // Eleven arguments give a null pointer and no exception, so the caller has to test the result.
    EXPECT_EQ((ObjectPool::getObject<Cloud>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)), nullptr);
}

TEST_F(ObjectPoolTest, FailuresReachTheCallerAndPoolNothing) {
    EXPECT_THROW(ObjectPool::getObject<Fragile>(true), std::runtime_error);
    EXPECT_EQ(ObjectPool::getPoolSize<Fragile>(), 0);
    // The form that finds the class from the object and the form that names it both refuse null.
    EXPECT_THROW(ObjectPool::disposeObject(nullptr), runtime::ArgumentError);
    EXPECT_THROW(ObjectPool::disposeObject<Leaf>(nullptr), runtime::ArgumentError);
}
