#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Singleton/Singleton.h"

namespace {

using common::Lifetime;
using common::SingletonRegistry;

std::vector<std::string>& ended() {
    static std::vector<std::string> log;
    return log;
}

// What a probe's dispose() does besides logging (throw, ask another singleton).
std::function<void()>& onDispose() {
    static std::function<void()> fn;
    return fn;
}

class AccountProbe {
    VELMORA_SINGLETON(AccountProbe, Shared, getInstance, Account)
public:
    AccountProbe() = default;
    void dispose() {
        ended().push_back("AccountProbe");
        if (auto fn = std::exchange(onDispose(), nullptr)) fn();
    }
    int value = 0;
};

class LaterAccountProbe {
    VELMORA_SINGLETON(LaterAccountProbe, Shared, instance, Account)
public:
    LaterAccountProbe() = default;
    void dispose() { ended().push_back("LaterAccountProbe"); }
};

class ProcessProbe {
    VELMORA_SINGLETON(ProcessProbe, Ref, GetInstance, Process)
    ProcessProbe() = default;

public:
    void dispose() { ended().push_back("ProcessProbe"); }
};

// No dispose(): ending only drops it.
class PlainProbe {
    VELMORA_SINGLETON_WITH_TEXT(PlainProbe, Shared, getInstance, Account, "single instance error ! PlainProbe")
public:
    PlainProbe() = default;
};

// Fills itself after creation through its own accessor; ends in its own way.
class HookedProbe {
    VELMORA_SINGLETON(HookedProbe, Ref, instance, Account)
    HookedProbe() = default;

public:
    void afterCreate() { instance().filled = true; }
    void endSingleton() { ended().push_back("HookedProbe::endSingleton"); }
    void dispose() { ended().push_back("HookedProbe::dispose"); }
    bool filled = false;
};

std::vector<std::string> livingProbes(Lifetime lifetime) {
    std::vector<std::string> names = SingletonRegistry::living(lifetime);
    std::erase_if(names, [](const std::string& n) { return n.find("Probe") == std::string::npos; });
    return names;
}

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonRegistry::endAll(Lifetime::Process); }
    void TearDown() override {
        onDispose() = nullptr;
        SingletonRegistry::endAll(Lifetime::Process);
        ended().clear();
    }
};

TEST_F(SingletonTest, TheAccessorCreatesOnceAndResetDisposesThenDrops) {
    auto first = AccountProbe::getInstance();
    first->value = 7;
    EXPECT_EQ(AccountProbe::getInstance(), first);
    ProcessProbe& ref = ProcessProbe::GetInstance();
    EXPECT_EQ(&ProcessProbe::GetInstance(), &ref);

    AccountProbe::resetInstance();
    EXPECT_EQ(ended(), std::vector<std::string>{"AccountProbe"});
    EXPECT_EQ(first.use_count(), 1) << "the slot let go of it";
    EXPECT_EQ(AccountProbe::getInstance()->value, 0) << "a new, empty instance";
    AccountProbe::resetInstance();
    AccountProbe::resetInstance();  // nothing left: no second dispose
    EXPECT_EQ(ended().size(), 2u);
}

TEST_F(SingletonTest, TheClassHooksRunAfterCreationAndInsteadOfDispose) {
    EXPECT_TRUE(HookedProbe::instance().filled);
    HookedProbe::resetInstance();
    EXPECT_EQ(ended(), std::vector<std::string>{"HookedProbe::endSingleton"});
}

TEST_F(SingletonTest, ASecondConstructionThrowsTheClassText) {
    struct Case {
        const char* name;
        std::function<void()> create;
        std::function<void()> constructAgain;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"default text", [] { AccountProbe::getInstance(); }, [] { AccountProbe again; },
         "AccountProbe is a singleton!"},
        {"own text", [] { PlainProbe::getInstance(); }, [] { PlainProbe again; }, "single instance error ! PlainProbe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NO_THROW(c.constructAgain()) << "no instance yet: construction is free";
        c.create();
        try {
            c.constructAgain();
            ADD_FAILURE() << "no error";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
    }
    EXPECT_EQ(SingletonRegistry::secondInstanceText("AccountProbe"), cases[0].text);
}

TEST_F(SingletonTest, EndingByLifetimeGoesLastCreatedFirst) {
    AccountProbe::getInstance();
    ProcessProbe::GetInstance();
    LaterAccountProbe::instance();
    PlainProbe::getInstance();
    EXPECT_EQ(livingProbes(Lifetime::Account),
              (std::vector<std::string>{"AccountProbe", "LaterAccountProbe", "PlainProbe"}));

    SingletonRegistry::endAll(Lifetime::Account);
    EXPECT_EQ(ended(), (std::vector<std::string>{"LaterAccountProbe", "AccountProbe"}));
    EXPECT_TRUE(livingProbes(Lifetime::Account).empty());
    EXPECT_EQ(livingProbes(Lifetime::Process), std::vector<std::string>{"ProcessProbe"});
    EXPECT_FALSE(common::Singleton<PlainProbe>::slot());

    SingletonRegistry::endAll(Lifetime::Process);
    EXPECT_EQ(ended().back(), "ProcessProbe");
    EXPECT_TRUE(livingProbes(Lifetime::Process).empty());
}

TEST_F(SingletonTest, AFailingEndIsReportedAndTheSweepGoesOn) {
    std::vector<std::string> lines;
    auto previous = runtime::setUncaughtHandler([&](const std::string& line) { lines.push_back(line); });
    AccountProbe::getInstance();
    LaterAccountProbe::instance();
    onDispose() = [] { throw runtime::Error("broken dispose"); };

    SingletonRegistry::endAll(Lifetime::Account);
    runtime::setUncaughtHandler(previous);

    EXPECT_EQ(ended(), (std::vector<std::string>{"LaterAccountProbe", "AccountProbe"}));
    EXPECT_FALSE(common::Singleton<AccountProbe>::slot()) << "dropped although dispose() threw";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ending AccountProbe"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("broken dispose"), std::string::npos) << lines[0];
}

TEST_F(SingletonTest, AnInstanceCreatedWhileEndingIsEndedToo) {
    AccountProbe::getInstance();
    onDispose() = [] { LaterAccountProbe::instance(); };

    SingletonRegistry::endAll(Lifetime::Account);

    EXPECT_EQ(ended(), (std::vector<std::string>{"AccountProbe", "LaterAccountProbe"}));
    EXPECT_TRUE(livingProbes(Lifetime::Account).empty());
}

TEST_F(SingletonTest, EndIfCurrentEndsOnlyTheRecordedInstance) {
    AccountProbe loose;  // made directly before any instance: not recorded
    auto recorded = AccountProbe::getInstance();

    common::Singleton<AccountProbe>::endIfCurrent(&loose);
    EXPECT_EQ(AccountProbe::getInstance(), recorded);
    EXPECT_TRUE(ended().empty());

    common::Singleton<AccountProbe>::endIfCurrent(recorded.get());
    EXPECT_EQ(ended(), std::vector<std::string>{"AccountProbe"});
    EXPECT_FALSE(common::Singleton<AccountProbe>::slot());
    EXPECT_TRUE(livingProbes(Lifetime::Account).empty());
}

// Made only in the exit test's own process.
class ExitProbe {
    VELMORA_SINGLETON(ExitProbe, Shared, getInstance, Process)
public:
    ExitProbe() = default;
};

// A handler registered before the slot was made runs after the exit destroyed
// the slot with its instance: a sweep there must not find the instance still
// listed, or it ends it a second time (a double free at exit).
TEST(SingletonsAtExit, AnInstanceDestroyedWithItsSlotIsNoLongerListed) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the slot is made after the handler
    EXPECT_EXIT(
        {
            std::atexit([] {
                const std::vector<std::string> names = SingletonRegistry::living();
                std::_Exit(std::find(names.begin(), names.end(), "ExitProbe") == names.end() ? 0 : 1);
            });
            ExitProbe::getInstance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

// Whether the slot was empty when asked during the exit (plain flags: they outlive every static).
bool gEmptyInOwnDestructor = false;
bool gEmptyAfterDestruction = false;

class ExitManager {
    VELMORA_SINGLETON(ExitManager, Shared, getInstance, Process)
public:
    ExitManager() = default;
    ~ExitManager() { gEmptyInOwnDestructor = !common::Singleton<ExitManager>::slot(); }
};

// An object made before the manager's slot (a window of an older singleton) is
// destroyed after the exit destroyed the slot, and leaves the manager then: it,
// and the manager's own destructor, must find the slot empty, not a freed instance.
TEST(SingletonsAtExit, ASlotIsEmptyWhileAndAfterTheExitDestroysItsInstance) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the object is made before the slot
    EXPECT_EXIT(
        {
            struct Older {
                ~Older() {
                    gEmptyAfterDestruction = !common::Singleton<ExitManager>::slot();
                    std::_Exit((gEmptyInOwnDestructor ? 0 : 1) | (gEmptyAfterDestruction ? 0 : 2));
                }
            };
            static Older older;
            ExitManager::getInstance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
