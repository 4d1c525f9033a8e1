/*
 * Tests how a question is routed to whoever provides an interface. Seam holds one provider per
 * interface type, and ask() returns that provider or, without one, the interface's own default
 * answers. Those defaults report themselves through unanswered(), which the fixture observes by
 * capturing the trace lines. Providers and the record of reported questions are shared by the
 * whole process, so the fixture resets them around each test.
 */
#include "services/common/Seams/Seam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"

namespace {

using common::Seams::ScopedProvider;
using common::Seams::Seam;

// An interface with working defaults: each one reports the question under NAME and returns a
// neutral value, so callers need no null check.
struct PriceAsks {
    static constexpr const char* NAME = "PriceAsks";
    virtual ~PriceAsks() = default;
    virtual int priceOf(int item) {
        common::Seams::unanswered(NAME, "priceOf");
        return 0;
    }
    virtual std::string shopName() {
        common::Seams::unanswered(NAME, "shopName");
        return {};
    }
};

// Leaves shopName alone on purpose, so one provider shows both an own answer and an inherited
// default.
struct Shop : PriceAsks {
    int priceOf(int item) override { return item * 10; }
};

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Questions already reported stay silent. Without this reset, one asked in an earlier test
        // would be missing from lines.
        common::Seams::resetUnanswered();
        mTrace = runtime::setTraceHandler([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it must be replaced before the fixture is
        // destroyed.
        runtime::setTraceHandler(mTrace);
        Seam<PriceAsks>::withdraw();
        common::Seams::resetUnanswered();
    }
    std::vector<std::string> lines;

private:
    runtime::TraceHandler mTrace;
};

}  // namespace

TEST_F(SeamTest, AQuestionWithoutProviderGetsNothingAndIsLoggedOncePerQuestion) {
    EXPECT_FALSE(Seam<PriceAsks>::provided());
    EXPECT_EQ(Seam<PriceAsks>::ask().priceOf(3), 0);
    // Another item is still the same question, since the record goes by interface and method name
    // and not by argument.
    EXPECT_EQ(Seam<PriceAsks>::ask().priceOf(4), 0);
    EXPECT_EQ(Seam<PriceAsks>::ask().shopName(), "");
    EXPECT_EQ(lines, (std::vector<std::string>{"PriceAsks.priceOf: nothing provides an answer",
                                               "PriceAsks.shopName: nothing provides an answer"}));
}

TEST_F(SeamTest, AProviderAnswersWhatItKnowsAndTheInterfaceTheRest) {
    Seam<PriceAsks>::provide(std::make_shared<Shop>());
    EXPECT_EQ(Seam<PriceAsks>::ask().priceOf(3), 30);
    EXPECT_EQ(Seam<PriceAsks>::ask().shopName(), "");
    // The one line comes from shopName; the price was answered by Shop and reports nothing.
    EXPECT_EQ(lines.size(), 1u);
    Seam<PriceAsks>::withdraw();
    EXPECT_EQ(Seam<PriceAsks>::ask().priceOf(3), 0);
}

TEST_F(SeamTest, WithdrawAllLeavesEveryInterfaceToItsOwnAnswers) {
    // Has no NAME and reports nothing, which shows that a seam asks neither of an interface.
    struct OtherAsks {
        virtual ~OtherAsks() = default;
        virtual int answer() { return 0; }
    };
    struct Other : OtherAsks {
        int answer() override { return 7; }
    };
    Seam<PriceAsks>::provide(std::make_shared<Shop>());
    Seam<OtherAsks>::provide(std::make_shared<Other>());
    common::Seams::withdrawAll();
    EXPECT_FALSE(Seam<PriceAsks>::provided());
    // The result is 0 and not 7: the default answers again after the sweep.
    EXPECT_EQ(Seam<OtherAsks>::ask().answer(), 0);
}

TEST_F(SeamTest, AScopedProviderGivesBackTheOneBefore) {
    auto game = std::make_shared<Shop>();
    Seam<PriceAsks>::provide(game);
    {
        struct Fake : PriceAsks {
            int priceOf(int) override { return 1; }
        };
        ScopedProvider<PriceAsks> fake(std::make_shared<Fake>());
        EXPECT_EQ(Seam<PriceAsks>::ask().priceOf(3), 1);
    }
    // Compares pointers, so the very provider from before has to return when the inner scope ends,
    // not an equal one.
    EXPECT_EQ(Seam<PriceAsks>::provider(), game);
}
