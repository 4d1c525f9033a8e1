// The ultimate and leader skill pages drawn from the sample bundle: both kinds
// side by side from one table, the offer and cost lines, the refresh and learn
// decisions with their tips, confirmations and frames byte for byte, and the
// controller opening each page from the pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/skill/Module/skill/SkillEvent.h"
#include "features/skill/Module/skill/control/SkillCtrl.h"
#include "features/skill/Module/skill/manager/TSkillMgr.h"
#include "features/skill/Module/skill/view/aoyi/SkillAoyiView.h"
#include "features/skill/Module/skill/view/leader/SkillLeadView.h"
#include "net/Socket/yinglingCmd/SCMD1530.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/skill/support/SkillStage.h"
#include "ui/common/uiComponents/BitmapEx.h"

using namespace skilltest;
using ::common::Events::GameDispatcher;
using Module::skill::control::SkillCtrl;
using Module::skill::manager::TSkillMgr;
using Module::skill::view::SkillOfferKind;
using Module::skill::view::SkillOfferPage;
using Module::skill::view::aoyi::SkillAoyiView;
using Module::skill::view::leader::SkillLeadView;

namespace {

// Skills of the sample tables: ultimate 13 quality 3, 21 quality 4, 11 quality 2;
// leader 33 quality 3, 34 quality 4, 31 quality 2. Prices: 20 and 30 diamonds.
struct Offer {
    // Free refreshes left; at 0 a refresh is paid for in diamonds.
    int32_t free;
    // The id of the offered skill, where 0 stands for no offer.
    int32_t skill;
};

// Keeps both pages open at once, so a test can run the same steps on either one by a flag.
class SkillOfferPages : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        if (!ready()) return;
        ctrl = SkillCtrl::getInstance();
        // Hero 1 has ultimate 21 (quality 4) and leader skill 31 (quality 2), hero 2 has 23 and
        // 33. Hero 3 has 99 for both, an id without a row, so this hero exists but has no skill to
        // show.
        hero(1, WARDEN, 21, 31);
        hero(2, ARCANIST, 23, 33);
        hero(3, DUELIST, 99, 99);
        aoyi = open<SkillAoyiView>();
        lead = open<SkillLeadView>();
    }
    void TearDown() override {
        // The pages and the controller are released before the stage they were built on is torn
        // down.
        aoyi.reset();
        lead.reset();
        ctrl.reset();
        SkillStage::TearDown();
    }
    // Both kinds' offers in one state, announced.
    void offer(Offer ultimate, Offer leader) {
        auto state = std::make_shared<Socket::yinglingCmd::SCMD1530>();
        state->a_aoyi_times = Socket::Int8(ultimate.free);
        state->c_aoyi_id = Socket::Int16(ultimate.skill);
        state->b_lead_times = Socket::Int8(leader.free);
        state->d_lead_id = Socket::Int16(leader.skill);
        // The state is stored before the notification goes out, because listeners read it from the
        // manager. No frame is involved, so the loop need not turn.
        TSkillMgr::getInstance()->cmd = state;
        GameDispatcher::sendNotify(Module::skill::SkillEvent::SKILL_INFO_CHANGE);
    }
    // The cast gives both branches one common type; the two page classes alone have none that the
    // conditional operator could choose.
    SkillOfferPage& page(bool leader) { return leader ? static_cast<SkillOfferPage&>(*lead) : *aoyi; }
    // Stores the choice under the page's own purpose, then has the page rebuild its data. A hero
    // of 0 is stored as an entry with id 0, not as an empty selection.
    void pick(bool leader, int32_t hero) {
        Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
            page(leader).kind().purpose, {static_cast<Socket::MercId>(hero)});
        page(leader).dataBuilder();
    }

    std::shared_ptr<SkillCtrl> ctrl;
    std::shared_ptr<SkillAoyiView> aoyi;
    std::shared_ptr<SkillLeadView> lead;
};

TEST_F(SkillOfferPages, OfferSideShowsTheOfferAndTheCostOfARefresh) {
    for (bool leader : {false, true})
        EXPECT_TRUE(shown(&page(leader), "_N_Label_czmc_none")) << "no offer yet: the box says 无";
    // The ultimate has no free refresh left and so shows its price, while the leader skill has two
    // and shows that number instead.
    offer({0, 13}, {2, 34});
    for (bool leader : {false, true}) EXPECT_FALSE(shown(&page(leader), "_N_Label_czmc_none")) << leader;
    struct Case {
        bool leader;
        std::string name, cost;
        int32_t quality;
        bool diamond;
    };
    for (const Case& c : {Case{false, "箭雨", "20钻石", 3, true},
                          Case{true, "月之恩典", "剩余免费刷新2次", 4, false}}) {
        auto* root = &page(c.leader);
        EXPECT_EQ(text(root, "_N_Label_czmc"), c.name) << c.leader;
        // The colour follows the quality of the offered skill: 3 for ultimate 13 and 4 for leader
        // skill 34.
        EXPECT_EQ(dynamic_cast<engine::text::TextField*>(named(root, "_N_Label_czmc"))->color(),
                  ::common::Consts::Color::StarColor(c.quality));
        EXPECT_EQ(text(root, "_N_Label_zssl"), c.cost) << c.leader;
        EXPECT_EQ(shown(root, "_N_Canvas_zs"), c.diamond) << c.leader;
    }
    EXPECT_EQ(aoyi->refreshButton()->text(), "刷新奥义");
    EXPECT_EQ(lead->learnButton()->text(), "学习队长技");
    // The leader skill note stays on the leader page only; its titles come from the main atlas.
    EXPECT_FALSE(shown(aoyi.get(), SkillAoyiView::NOTE));
    EXPECT_TRUE(shown(lead.get(), SkillAoyiView::NOTE));
    EXPECT_EQ(dynamic_cast<::common::uiComponents::BitmapEx*>(named(lead.get(), "_N_BitmapEx_kxay"))->textureName(),
              SkillLeadView::TITLE_OFFER);
}

TEST_F(SkillOfferPages, HeroSideShowsThePickedHerosCurrentSkill) {
    struct Case {
        bool leader;
        int32_t hero;
        std::string name;
    };
    // Hero 1 shows ultimate 21 and hero 2 leader skill 33. Hero 3 is known but has no skill name,
    // while 0 and 77 match no hero at all.
    for (const Case& c :
         {Case{false, 1, "壁垒"}, Case{true, 2, "鹰眼"}, Case{false, 3, ""}, Case{true, 0, ""}, Case{false, 77, ""}}) {
        pick(c.leader, c.hero);
        EXPECT_EQ(text(&page(c.leader), "_N_Label_dqmc"), c.name) << c.hero;
        // Kept apart from the empty name, because hero 3 fills the card and still leaves the skill
        // box empty.
        const bool known = c.hero >= 1 && c.hero <= 3;
        EXPECT_EQ(page(c.leader).mercView()->vo() != nullptr, known) << c.hero;
        // An empty box says 无; an empty card says what a touch does and has no level bar.
        EXPECT_EQ(shown(&page(c.leader), "_N_Label_dqmc_none"), c.name.empty()) << c.hero;
        auto* card = page(c.leader).mercView();
        ASSERT_TRUE(settle([&] { return card->skin() != nullptr; })) << "the card builds after the page";
        EXPECT_EQ(shown(card, Module::YingLingNew::common::YLMercView::PICK_HINT), !known) << c.hero;
        EXPECT_EQ(shown(card, "_bar_bg"), known) << c.hero;
    }
}

TEST_F(SkillOfferPages, RefreshChecksDiamondsAndAsksBeforeReplacingARareOffer) {
    struct Case {
        const char* name;
        bool leader;
        Offer offer;
        int64_t diamonds;
        const char* answer;  // the confirmation's button, or "" when none is asked
        std::string tip, sent;
        // Whether the button ends up locked, which goes with a request having been sent.
        bool disabled;
    };
    // 19 diamonds fall short of the price of 20, and exactly 20 are enough. A free refresh works
    // with a balance of 0. The confirmation comes for the offers of quality 4, 21 and 34, and not
    // for 13, 33 or 31. The byte sent is 1 for a free refresh and 0 for a paid one.
    const std::vector<Case> cases{
        {"short of the price", false, {0, 13}, 19, "", "钻石不足，无法刷新奥义。", "", false},
        {"exactly the price", false, {0, 13}, 20, "", "", "1531:0.", true},
        {"free, rare offer, OK", false, {1, 21}, 0, "OK", "", "1531:1.", true},
        {"free, rare offer, cancel", true, {1, 34}, 0, "CANCEL", "", "", false},
        {"leader at its price", true, {0, 33}, 30, "", "", "1532:0.", true},
        {"leader short", true, {0, 31}, 29, "", "钻石不足，无法刷新队长技。", "", false},
    };
    for (const Case& c : cases) {
        // Both kinds get the same offer, since just the page under test is looked at. The new
        // offer also unlocks a button that an earlier case left disabled.
        offer(c.offer, c.offer);
        ::common::uiComponents::manager::TipsManager::hide();
        Config::AccountInfo::diamond = c.diamonds;
        // Empties the list of requests, so the check below sees what this tap sent and nothing
        // earlier.
        requests();
        tap(page(c.leader).refreshButton());
        // The confirmation's text must name the offer as rare; with an empty answer no alert is
        // pressed.
        if (*c.answer) { EXPECT_NE(answerAlert(c.answer).find("稀有"), std::string::npos) << c.name; }
        EXPECT_EQ(warning(), c.tip) << c.name;
        EXPECT_EQ(requests(), c.sent) << c.name;
        auto* button = page(c.leader).refreshButton();
        EXPECT_EQ(button->touchable(), !c.disabled) << c.name;
        EXPECT_EQ(button->fontColor(), c.disabled ? page(c.leader).kind().disabledColor : 0xFFFFFFu) << c.name;
    }
    // New offers free the button again.
    offer({1, 13}, {1, 33});
    EXPECT_TRUE(aoyi->refreshButton()->touchable());
}

TEST_F(SkillOfferPages, WithoutAnOfferStateARefreshSendsNothing) {
    TSkillMgr::getInstance()->cmd.reset();
    // Plenty of diamonds, so a lack of money cannot be the reason that nothing is sent.
    Config::AccountInfo::diamond = 1000;
    tap(aoyi->refreshButton());
    tap(lead->refreshButton());
    EXPECT_EQ(requests(), "");
    // The taps must not leave a question open either.
    EXPECT_TRUE(::common::uiComponents::Alert::openAlerts().empty());
}

TEST_F(SkillOfferPages, LearnNeedsAHeroAndAnOfferAndAsksBeforeAWeakerSkill) {
    struct Case {
        const char* name;
        bool leader;
        int32_t hero;
        int32_t offered;
        const char* answer;
        std::string tip, sent;
    };
    // Ultimate 13 (quality 3) is weaker than hero 1's 21 (quality 4) and leader skill 31 (quality
    // 2) weaker than hero 2's 33 (quality 3), so both ask first. Equal quality does not ask, nor
    // does hero 3, whose skill 99 has no quality to compare. The request carries the hero id in
    // four bytes and not the skill: hero 3 gives 0.0.0.3.
    const std::vector<Case> cases{
        {"no hero", false, 0, 13, "", "请先选择英灵。", ""},
        {"hero gone", true, 55, 33, "", "找不到该英灵。", ""},
        {"no offer", false, 1, 0, "", "当前没有可学习的奥义。", ""},
        {"weaker, OK", false, 1, 13, "OK", "", "1533:0.0.0.1."},
        {"weaker, cancel", true, 2, 31, "CANCEL", "", ""},
        {"same quality", true, 2, 33, "", "", "1534:0.0.0.2."},
        {"stronger", true, 1, 34, "", "", "1534:0.0.0.1."},
        {"current skill without a row", false, 3, 11, "", "", "1533:0.0.0.3."},
    };
    for (const Case& c : cases) {
        // The free count is the same in every case, so the results depend on the hero and the
        // offered skill.
        offer({1, c.offered}, {1, c.offered});
        // Picked after the offer is set, so the page rebuilds with both in place before the tap.
        pick(c.leader, c.hero);
        ::common::uiComponents::manager::TipsManager::hide();
        requests();
        tap(page(c.leader).learnButton());
        // Here the text must say that the offered skill is inferior to the current one.
        if (*c.answer) { EXPECT_NE(answerAlert(c.answer).find("不如"), std::string::npos) << c.name; }
        EXPECT_EQ(warning(), c.tip) << c.name;
        EXPECT_EQ(requests(), c.sent) << c.name;
    }
}

TEST_F(SkillOfferPages, TheControllerOpensEachPageOnceAndPopsItAgain) {
    GameDispatcher::sendNotify(SkillCtrl::SHOW_AOYI);
    auto first = ctrl->aoyiView();
    ASSERT_NE(first, nullptr);
    GameDispatcher::sendNotify(SkillCtrl::SHOW_AOYI);
    // A second notification while the page is open must keep the same page, not build another.
    EXPECT_EQ(ctrl->aoyiView(), first);
    GameDispatcher::sendNotify(SkillCtrl::SHOW_LEAD);
    ASSERT_NE(ctrl->leadView(), nullptr);
    EXPECT_EQ(ctrl->leadView()->key(), 85);
    // Checked after the leader page has opened, so it also shows that the first page kept its own
    // key.
    EXPECT_EQ(first->key(), 84);
    ctrl->disposeViewResource();
}

}  // namespace
