// Another player's heroes: the request and its answer through the loopback
// peer, the model each answer replaces, the window with its ten slots and
// blinking bonds, the bond rule over that player's heroes, and touches that
// open the details.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "display/events/EnterFrameEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateItem.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/view/YLSeeOtherView.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "net/Socket/yinglingCmd/SCMD1540.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "tests/features/hero/support/LineUpEnv.h"

using namespace lineuptest;
using Module::YingLingNew::YLSeeOther::controller::YLSeeOtherCtrl;
using Module::YingLingNew::YLSeeOther::manager::YLSeeOtherMgr;
using Module::YingLingNew::YLSeeOther::view::YLSeeOtherView;
using Phase = engine::events::TouchPhase;
namespace msg = Socket::yinglingCmd;

namespace {

// {hero id, definition, team, place}
using Hero = std::array<int32_t, 4>;

// Builds the peer's answer. Each hero gives one entry in both lists under the same id, and the
// fixed values are those the first test expects in the model. An empty list of heroes gives two
// empty lists.
std::shared_ptr<msg::SCMD1540> reply(const std::string& name, std::initializer_list<Hero> heroes) {
    auto answer = std::make_shared<msg::SCMD1540>();
    answer->a_mercList.clear();
    answer->b_exList.clear();
    for (const auto& [id, cfg, team, pos] : heroes) {
        auto info = std::make_shared<msg::SCMD1500Info>();
        info->a_mercId = static_cast<Socket::MercId>(id);
        info->b_mercCfgId = Socket::Int16(cfg);
        info->c_lv = Socket::Int16(30);
        info->d_chuzhan = Socket::Int8(team);
        info->e_pos = Socket::Int16(pos);
        // Not zero, so that the first test's expected advanLv of 0 can tell a field left out from
        // one copied over.
        info->i_advan_lv = Socket::Int8(4);
        answer->a_mercList.push_back(info);
        auto stats = std::make_shared<msg::SCMD1501Info>();
        stats->a_mercId = static_cast<Socket::MercId>(id);
        stats->h_att = 100;
        answer->b_exList.push_back(stats);
    }
    answer->c_point = 4321;
    answer->d_cost = Socket::Int16(25);
    answer->e_tot_cost = Socket::Int16(40);
    answer->f_name = name;
    return answer;
}

class OtherLineUp : public LineUpEnv {
protected:
    void SetUp() override {
        LineUpEnv::SetUp();
        ctrl = YLSeeOtherCtrl::getInstance();
    }
    // The fixture's own reference to the controller goes first, so it doesn't keep the controller
    // alive during the base teardown.
    void TearDown() override {
        ctrl.reset();
        LineUpEnv::TearDown();
    }
    // Asks for a player; the peer answers with `answer`.
    void see(int32_t player, std::shared_ptr<msg::SCMD1540> answer) {
        // The handler is in place before the request goes out, and it holds the answer by value,
        // so the message outlives this call.
        session.peer().on(YLSeeOtherCtrl::CMD_SEE_OTHER, [answer](testsupport::ProtocolPeer& peer, const auto&) {
            peer.send(YLSeeOtherCtrl::CMD_SEE_OTHER, answer);
        });
        ctrl->seeOtherInfo(player);
        // The name is the sign that the answer arrived. Each call therefore needs a name other
        // than the one already in the model; with the same name the wait would end before the new
        // answer was handled.
        ASSERT_TRUE(until([&] { return YLSeeOtherMgr::getInstance()->_name == *answer->f_name; }));
    }
    // Opens the window as the content area would and waits for its layout.
    std::shared_ptr<YLSeeOtherView> open() {
        common::Events::GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_OTHER_MATE);
        // Read straight after the notification, so the controller must have made its view by the
        // time sendNotify returns.
        auto view = ctrl->view();
        EXPECT_NE(view, nullptr);
        // A fatal assertion can't be used in a function that returns a value, so null is handed
        // back and the callers assert on it.
        if (!view) return nullptr;
        EXPECT_TRUE(until([&] { return view->skin() && view->slot(10) && view->slot(10)->skin(); }));
        stage().addChild(view);
        view->onActive();
        return view;
    }
    // Slots count from 1. A missing slot and an empty one both give 0, so no hero in these tests
    // may have id 0.
    static Socket::MercId heroIn(YLSeeOtherView& view, int i) {
        auto* slot = view.slot(i);
        return slot && slot->vo() ? slot->vo()->mercId : 0;
    }
    // Frame events go straight to the view, so a test decides exactly how many frames the view
    // sees, whatever the real clock does.
    static void frames(YLSeeOtherView& view, int n) {
        for (int i = 0; i < n; ++i) {
            engine::events::EnterFrameEvent frame(engine::events::EnterFrameEvent::ENTER_FRAME, 1.0 / 30);
            view.dispatchEvent(frame);
        }
    }

    std::shared_ptr<YLSeeOtherCtrl> ctrl;
};

TEST_F(OtherLineUp, AnAnswerFillsTheModelAndOpensTheWindowWithItsBondsBlinking) {
    // Team 2 is listed out of order (places 4, 1, 2), so the slots can't be right by list order
    // alone. Hero 26 has team 0: it counts among the model's six heroes but gets no slot.
    see(777, reply("Rival", {{21, KAI, 1, 1},
                             {22, LUNA, 1, 2},
                             {23, NOVA, 2, 4},
                             {24, MIRO, 2, 1},
                             {25, ORIN, 2, 2},
                             {26, KAI_V, 0, 0}}));
    const auto& got = session.peer().received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 1540);
    // Four bytes, high byte first: 0x0309 is 3 * 256 + 9 = 777, the player asked for.
    EXPECT_EQ(got[0].body, (std::vector<uint8_t>{0, 0, 0x03, 0x09}));  // the role id as a bare int

    auto model = YLSeeOtherMgr::getInstance();
    EXPECT_EQ(model->_mercDic.size(), 6u);
    EXPECT_EQ(model->_mercExDic.size(), 6u);
    EXPECT_EQ(model->_point, 4321);
    EXPECT_EQ(model->_cost, 25);
    EXPECT_EQ(model->_tot_cost, 40);
    const auto& ayla = *model->mercOf(21);
    EXPECT_EQ(ayla.mercCfgId, KAI);
    EXPECT_EQ(ayla.mercLv, 30);
    EXPECT_EQ(ayla.advanLv, 0);  // never taken from another player's heroes
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"evt_show_content_48 112"}));

    auto view = open();
    ASSERT_NE(view, nullptr);
    // Team 2 by place (1, 2, 4), the rest empty.
    const Socket::MercId slots[] = {21, 22, 0, 0, 0, 24, 25, 23, 0, 0};
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(heroIn(*view, i), slots[i - 1]) << "slot " << i;
    EXPECT_EQ(view->nameLabel()->text(), "Rival");
    EXPECT_FALSE(view->cost()->visible());
    // The text is filled in from the answer's 25 and 40 even though the label is hidden.
    EXPECT_EQ(view->cost()->text(), "25/40");
    auto* costCaption = view->skin()->getChildByName(YLSeeOtherView::COST_CAPTION);
    ASSERT_NE(costCaption, nullptr);
    EXPECT_FALSE(costCaption->visible()) << "the cost's caption shows over no cost";
    std::vector<int32_t> ids;
    for (const auto& combo : view->combos()) ids.push_back(combo->id);
    // The order matters as well as the content: the first bond, 7, is the one whose title and
    // heroes are checked next.
    EXPECT_EQ(ids, (std::vector<int32_t>{7, 9, 2}));
    EXPECT_EQ(view->title()->text(), "Twins");
    // One frame is enough to light the heroes of bond 7, while Nova, who isn't part of it, stays
    // at 0.
    frames(*view, 1);
    EXPECT_EQ(view->slot(1)->choose(), 1);  // Kai
    EXPECT_EQ(view->slot(2)->choose(), 1);  // Luna
    EXPECT_EQ(view->slot(8)->choose(), 0);  // Nova
    // With the frame above this makes 52 frames, about 1.73 seconds at 30 a second.
    frames(*view, 51);
    EXPECT_NEAR(view->slot(1)->choose(), 0.7, 1e-9);  // fading out

    view->splitBorn();  // slid in: stays out of the pool
    EXPECT_EQ(ctrl->view(), view);
    // Going back makes the controller let go of the view and puts that same object into the pool
    // under its key.
    view->splitBack();
    EXPECT_EQ(ctrl->view(), nullptr);
    EXPECT_EQ(GameBase::Main::model::ViewPool::GetInstance().GetView(YLSeeOtherView::KEY), view);
}

// Checks that nothing of an earlier player stays behind, neither in the two maps nor in a window
// that is already open.
TEST_F(OtherLineUp, ASecondAnswerReplacesTheFirstPlayer) {
    see(1, reply("First", {{21, KAI, 1, 1}, {22, LUNA, 1, 2}}));
    auto view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(heroIn(*view, 2), 22u);
    see(2, reply("Second", {{31, NOVA, 2, 1}}));
    auto model = YLSeeOtherMgr::getInstance();
    EXPECT_EQ(model->_mercDic.size(), 1u);
    EXPECT_EQ(model->mercOf(21), nullptr);
    EXPECT_EQ(model->mercExOf(22), nullptr);
    // The window stayed on the stage during the second answer; activating it again makes it show
    // the new model.
    view->onActive();
    // Hero 31 is alone at place 1 of team 2, which is slot 6. Slots 1 and 2 held the first
    // player's heroes and must be empty now.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(heroIn(*view, i), i == 6 ? 31u : 0u) << "slot " << i;
    EXPECT_EQ(view->nameLabel()->text(), "Second");
    EXPECT_TRUE(view->combos().empty());
    EXPECT_FALSE(view->cycling());
    // An answer without heroes empties the model and still opens the window.
    takeEvents();
    see(3, reply("Nobody", {}));
    EXPECT_TRUE(model->_mercDic.empty());
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"evt_show_content_48 112"}));
}

// Each case is a line-up with the bond ids expected in order. Cases two and four differ only in a
// five star Kai outside the teams, and that alone removes bond 7: heroes without a team can't
// complete a bond, as case five shows, but their stars still count. Case one shows that the
// members may stand in different teams.
TEST_F(OtherLineUp, BondsNeedEveryFamilyInATeamAtExactlyTheirStar) {
    struct Case {
        const char* what;
        std::initializer_list<Hero> heroes;
        std::vector<int32_t> active;
    };
    const Case cases[] = {
        {"stars 3 and 3", {{1, KAI, 1, 1}, {2, LUNA, 2, 1}}, {7}},
        {"stars 3 and 4", {{1, KAI, 1, 1}, {2, LUNA_IV, 1, 2}}, {7}},
        {"stars 5 and 4", {{1, KAI_V, 1, 1}, {2, LUNA_IV, 1, 2}}, {}},
        {"a better star outside the teams", {{1, KAI, 1, 1}, {2, LUNA_IV, 1, 2}, {3, KAI_V, 0, 0}}, {}},
        {"a member outside the teams", {{1, KAI, 1, 1}, {2, LUNA, 0, 0}}, {}},
        {"two bonds, higher star first",
         {{1, KAI, 1, 1}, {2, LUNA, 1, 2}, {3, ORIN, 2, 1}, {4, MIRO, 2, 2}, {5, NOVA, 2, 3}},
         {7, 9, 2}},
    };
    for (const Case& c : cases) {
        // The case's text is also the player's name, so the texts must differ from each other for
        // the wait in see to work.
        see(1, reply(c.what, c.heroes));
        auto view = open();
        ASSERT_NE(view, nullptr);
        std::vector<int32_t> ids;
        for (const auto& combo : view->combos()) ids.push_back(combo->id);
        EXPECT_EQ(ids, c.active) << c.what;
        // Makes the controller let go of this view, so the next case opens its window anew.
        view->splitBack();
    }
}

TEST_F(OtherLineUp, ATouchOnAHeroOpensItsDetails) {
    see(1, reply("Rival", {{21, KAI, 1, 1}, {22, LUNA, 1, 2}}));
    auto view = open();
    ASSERT_NE(view, nullptr);
    // Drops the event that the answer raised, so the checks below see only what the touches cause.
    takeEvents();
    touch(*view->slot(4), Phase::BEGAN);  // empty
    touch(*view->slot(4), Phase::ENDED);
    EXPECT_TRUE(takeEvents().empty());
    touch(*view->slot(2), Phase::BEGAN);
    // A touch that begins on one hero and ends on another opens neither.
    touch(*view->slot(1), Phase::ENDED);  // ends elsewhere
    EXPECT_TRUE(takeEvents().empty());
    touch(*view->slot(2), Phase::BEGAN);
    touch(*view->slot(2), Phase::ENDED);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"merc_show_ziliao"}));
    // The event's text names no hero; the one chosen is found in the details manager, which must
    // be set to the hero touched.
    EXPECT_EQ(Module::YingLingNew::Ziliao::model::YLZiLiaoManager::getInstance()->curMecrId(), 22u);
    // Leaving the screen stops the cycle and forgets the touch.
    touch(*view->slot(1), Phase::BEGAN);
    // Comes between the two halves of a touch on a filled slot, which would otherwise open the
    // details as it did above.
    view->onDeactive();
    EXPECT_FALSE(view->cycling());
    touch(*view->slot(1), Phase::ENDED);
    EXPECT_TRUE(takeEvents().empty());
}

}  // namespace
