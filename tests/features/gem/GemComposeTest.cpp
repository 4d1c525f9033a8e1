// Gem composition requests: once and all against the bag, the warnings, and
// the compose-by-level burst with its carried products and its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/gem/Module/gem/composeView/GemCompose.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/itemCmd/SCMD1215.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "tests/features/gem/support/GemEnv.h"
#include "tests/support/LayoutStyles.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace gemtest {
namespace {

using Module::gem::composeView::GemCompose;
using Module::gem::manager::GemMgr;

// Drives a GemCompose against a real bag and a loopback peer. Requests are read from the session
// as text, refusals from the tip on show, and the end of a burst from the counter that the
// callback raises.
class GemComposeTest : public GemEnv {
protected:
    World world() const override {
        World w;
        w.tipsLayer = Layer::OffStage;
        w.topLayer = Layer::OnStage;
        w.uiLayer = Layer::OffStage;
        w.tips = {"WarnTip"};
        w.css = testsupport::SAMPLE_LAYOUT_CSS;
        for (int32_t id : {697, 698, 699, 700, 701}) w.texts.emplace_back(id, "t" + std::to_string(id));
        return w;
    }
    void SetUp() override {
        GemEnv::SetUp();
        if (!ready()) return;
        connect();
        session.peer().knowClientMessage(1215, Socket::itemCmd::CCMD1215::describe());
        // The callback captures this fixture, which is why TearDown destroys the object before the
        // base class takes the stage down.
        compose = std::make_unique<GemCompose>([this] { ++ended; });
    }
    void TearDown() override {
        compose.reset();
        GemEnv::TearDown();
    }
    // Reads the tip showing now, without clearing it. A call that warned of nothing would leave
    // the former text in place, so checks in a row should expect different texts.
    static std::string warning() {
        const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
        return shown.kind == "WarnTip" ? shown.content.toString() : "";
    }
    // Delivers one 1215 reply, with 1 for success and 0 for failure. It changes no bag contents,
    // so the owned gems stay as the test set them.
    void reply(int32_t success) {
        auto msg = std::make_shared<Socket::itemCmd::SCMD1215>();
        msg->is_success = Socket::Int8(success);
        ASSERT_TRUE(session.serverSends(1215, msg));
    }
    std::unique_ptr<GemCompose> compose;
    int32_t ended = 0;
};

// In the fixture every gem needs three for one composition; RUBY1 makes RUBY3,
// RUBY3 makes RUBY5, the rest make nothing.

TEST_F(GemComposeTest, OnceAndAllFollowTheBagAndWarnOtherwise) {
    // With no gem chosen, the two buttons warn with different texts, t699 for once and t701 for
    // all.
    compose->composeOnce();
    EXPECT_EQ(warning(), "t699");
    compose->composeAll();
    EXPECT_EQ(warning(), "t701");
    Module::Item::Record::ItemBase jade;
    jade.cfg_id = JADE3;
    compose->clickGem(jade);
    EXPECT_EQ(warning(), "t697") << "a gem without a product";
    EXPECT_EQ(GemMgr::getInstance()->CP_CFG, 0);
    // Two gems are one short of the three needed, so the choice is accepted but both requests are
    // refused.
    own(21, RUBY1, 2);
    Module::Item::Record::ItemBase ruby;
    ruby.cfg_id = RUBY1;
    compose->clickGem(ruby);
    EXPECT_EQ(GemMgr::getInstance()->CP_CFG, RUBY1);
    compose->composeOnce();
    EXPECT_EQ(warning(), "t698");
    compose->composeAll();
    EXPECT_EQ(warning(), "t700");
    // Covers all the calls above, as the sent text has not been taken before this point.
    EXPECT_TRUE(session.takeSentText().empty());
    // The stacks of 2 and 5 are added up: 7 gems at three a time make 2 compositions, the closing
    // "0 2" of the second request. The bytes 15 161 are 15 * 256 + 161 = 4001, the id of RUBY1.
    own(22, RUBY1, 5);  // seven in two stacks
    compose->composeOnce();
    compose->composeAll();
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"1215:15 161 0 1", "1215:15 161 0 2"}));
}

TEST_F(GemComposeTest, ABurstCarriesWhatItMakesAndEndsOnItsLastSuccess) {
    own(21, RUBY1, 5);
    own(22, RUBY3, 2);
    own(23, RUBY5, 9);  // above level 3
    // Both requests leave before any reply arrives. Five RUBY1 allow one composition (5 / 3),
    // whose RUBY3 is counted at once, so 2 + 1 = 3 is enough for the second.
    compose->composeSome(1);
    // One of RUBY1, then RUBY3: 2 owned + 1 carried.
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"1215:15 161 0 1", "1215:15 163 0 1"}));
    // Two requests are open, so the first success below must not end the burst and the second
    // must.
    EXPECT_EQ(compose->counter(), 2);
    EXPECT_TRUE(compose->inBurst());
    reply(1);
    EXPECT_EQ(ended, 0);
    reply(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(compose->inBurst());
    reply(1);
    EXPECT_EQ(ended, 1) << "later successes end nothing";
}

TEST_F(GemComposeTest, AFailedReplyOrAServerErrorEndsTheBurst) {
    own(21, RUBY1, 5);
    own(22, RUBY3, 2);
    compose->composeSome(1);
    reply(1);
    // One failure ends the burst at once, although the counter started at two and one reply had
    // succeeded.
    reply(0);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(compose->inBurst());
    // The replies left the bag untouched, so the same gems start a second burst.
    compose->composeSome(1);
    EXPECT_TRUE(compose->inBurst());
    // No 1215 reply follows here; the general error message alone has to end the burst and call
    // back, taking the count from 1 to 2.
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Socket::Int16(9001);
    error->b_Content = "refused";
    ASSERT_TRUE(session.serverSends(9002, error));
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(compose->inBurst());
}

// The two stacks fail for different reasons: RUBY1 is one short of three, and JADE3 has plenty but
// makes nothing.
TEST_F(GemComposeTest, ABurstWithNothingToComposeSendsNothing) {
    own(21, RUBY1, 2);
    own(22, JADE3, 9);
    compose->composeSome(1);
    EXPECT_TRUE(session.takeSentText().empty());
    EXPECT_FALSE(compose->inBurst());
    EXPECT_EQ(compose->counter(), 0);
}

}  // namespace
}  // namespace gemtest
