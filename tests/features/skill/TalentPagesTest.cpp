// The talent tree, its panels, the preview and the pop-ups drawn from the sample
// bundle over the sample heroes and talent tables: the hero strip's selection,
// the side the tree shows, the countdown and finish-now price on the stepped
// clock, the skill costs, the requests byte for byte, the preview rows, and the
// pop-ups (with their picture).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/equip/Module/Equip/view/EquipMerList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "display/display/Image.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/Talentmanager.h"
#include "features/skill/Module/skill/view/talent/SkillPreNewView.h"
#include "features/skill/Module/skill/view/talent/SkillTalentNewView.h"
#include "features/skill/Module/skill/view/talent/TalentPopups.h"
#include "features/skill/Module/skill/view/talent/item/AttrShowView.h"
#include "features/skill/Module/skill/view/talent/item/SkillShowView.h"
#include "features/skill/Module/skill/vo/ShowVo.h"
#include "net/Socket/yinglingCmd/SCMD1544.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/skill/support/SkillStage.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using namespace skilltest;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using Module::skill::control::TalentController;
using Module::skill::manager::Talentmanager;
using Module::skill::view::talent::SkillPreNewView;
using Module::skill::view::talent::SkillTalentNewView;
using Module::skill::view::talent::TalentShowSpeedUpView;
using Module::skill::view::talent::TalentTipView;
namespace msg = Socket::yinglingCmd;

namespace {

constexpr int32_t DUMMY = 901;  // rank 0: never listed
// TimeMgr takes this times 1000, while the training ends in the records are built from it
// unscaled.
constexpr double NOW = 1'000'000;  // server seconds at the start

// One hero's talents: six attribute levels (indexes 1-6), three skill levels, the training end, free points.
std::shared_ptr<msg::SCMD1544Info> talents(int32_t hero, std::vector<int32_t> attrs, std::vector<int32_t> skills,
                                           int32_t cd = 0, int32_t points = 0) {
    // The created record already holds its attribute and skill entries and the loops just set
    // their levels, so attrs and skills must not be longer than those lists. Position i of attrs
    // is index i + 1, and position i of skills is index i + 7.
    auto r = TalentController::createSCMD1544Info(static_cast<Socket::MercId>(hero));
    for (size_t i = 0; i < attrs.size(); ++i) r->b_attrList[i]->b_attrLevel = Socket::Int8(attrs[i]);
    for (size_t i = 0; i < skills.size(); ++i) r->c_skillList[i]->b_skillLevel = Socket::Int8(skills[i]);
    r->d_cd = Socket::Int32(cd);
    r->f_talenPoint = Socket::Int8(points);
    return r;
}

// Starts each test at the same server second with three owned heroes: two that the strip lists and
// one that it leaves out. The records come from each test's own report() call, which has to
// precede opening the tree.
class TalentPages : public SkillStage {
protected:
    void SetUp() override {
        SkillStage::SetUp();
        if (!ready()) return;
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW * 1000);
        ctrl = TalentController::getInstance();
        warden = hero(1, WARDEN);
        arcanist = hero(2, ARCANIST);
        dummy = hero(3, DUMMY);
    }
    // The controller lets go of its views before the tree and the stage go away. ctrl is null when
    // SetUp stopped early, hence the check.
    void TearDown() override {
        if (ctrl) ctrl->disposeViewResource();
        tree.reset();
        ctrl.reset();
        SkillStage::TearDown();
    }
    // Hands the list straight to the controller without the socket. The first report of a test is
    // stored whole, and later ones update the heroes already known, so a later report may name
    // just the hero that changes.
    void report(std::vector<std::shared_ptr<msg::SCMD1544Info>> records) {
        auto m = std::make_shared<msg::SCMD1544>();
        m->a_talentList = std::move(records);
        ctrl->handle1544(m);
    }
    // The two side panels load their skins later than the tree itself, so both are awaited before
    // OnGetFromPool, which is called by hand here because the page does not come out of a pool.
    SkillTalentNewView& openTree() {
        tree = open<SkillTalentNewView>();
        settle([this] { return tree->attrShowView()->skin() && tree->skillShowView()->skin(); });
        tree->OnGetFromPool();
        return *tree;
    }
    // Goes through the strip's click handler, so openTree() must have run.
    void choose(const std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo>& merc) {
        tree->clickMer(merc);
    }
    // Picks the panel before looking up the label: list4 is the skill side and list3 the attribute
    // side. The rfind at position 0 is a prefix test, so _N_label_cost_1 is read from list4, while
    // _N_label_time falls through to list3.
    std::string bottom(const std::string& name) {
        auto* panel = named(tree.get(), name.rfind("_N_label_cost", 0) == 0 || name == "_N_label_costitem" ||
                                                 name == "_N_label_rate_2" || name == "_N_label_itemnum"
                                             ? "list4"
                                             : "list3");
        return text(panel, name);
    }
    // `s` seconds on the stepped clock, then one frame.
    void seconds(double s) {
        session.clock().advance(s * 1000);
        frames(1);
    }
    // The item number serves as the dictionary key too, so owning the same item again replaces the
    // earlier count instead of adding to it.
    void own(int32_t cfg, int32_t count) {
        auto it = std::make_shared<Module::Item::Record::ItemBase>();
        it->world_id = cfg;
        it->cfg_id = cfg;
        it->stack_num = count;
        Module::Item::Main::ItemManager::getInstance()->baseDic()[cfg] = it;
    }

    std::shared_ptr<TalentController> ctrl;
    std::shared_ptr<SkillTalentNewView> tree;
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> warden, arcanist, dummy;
};

TEST_F(TalentPages, TheStripListsRankedHeroesAndMovesOnlyAMissingOrGoneSelection) {
    report({talents(1, {1, 1, 1, 1, 1, 1}, {0, 0, 0}), talents(2, {1, 1, 1, 1, 1, 1}, {0, 0, 0})});
    openTree();
    auto talentsState = Talentmanager::getInstance();
    auto* listed = tree->merList()->data().get();
    // Three heroes are owned, but the one of rank 0 is left out.
    ASSERT_EQ(listed->length(), 2u);
    for (uint32_t i = 0; i < listed->length(); ++i)
        EXPECT_NE(listed->getItemAt(i).as<Module::YingLingNew::Start::model::vo::MercBaseInfo>(), dummy);
    const auto first = listed->getItemAt(0).as<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    // Nothing was selected before the tree opened, so the first listed hero is taken.
    EXPECT_EQ(talentsState->currentSelectmerVo, first);
    struct Case {
        const char* name;
        std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> selected, after;
    };
    auto stranger = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    // Being owned decides whether a selection stays, not being listed: the unranked hero is kept,
    // while one that is not among the owned heroes gives way to the first in the strip. An empty
    // selection does the same.
    for (const Case& c : {Case{"kept", arcanist, arcanist}, Case{"unranked but owned", dummy, dummy},
                          Case{"gone", stranger, first}, Case{"none", nullptr, first}}) {
        talentsState->currentSelectmerVo = c.selected;
        tree->updateMerList();
        EXPECT_EQ(talentsState->currentSelectmerVo, c.after) << c.name;
    }
    choose(arcanist);
    auto picks = Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->getSelectInfo(20);
    ASSERT_TRUE(picks);
    // The click also records the hero for selection 20, and replaces the earlier pick instead of
    // adding to it.
    EXPECT_EQ(picks->selectIds, std::vector<Socket::MercId>{2});
}

TEST_F(TalentPages, ARunningTrainingCountsDownWithItsOwnEndAndPrice) {
    // Warden trains Guard (level 1 of levels 3, 1, 1, 2, 5, 1) until 125 s from now; Arcanist's ended.
    report({talents(1, {3, 1, 1, 2, 5, 1}, {0, 0, 0}, static_cast<int32_t>(NOW) + 125),
            talents(2, {2, 1, 2, 2, 2, 2}, {0, 0, 0}, static_cast<int32_t>(NOW) - 50)});
    openTree();
    choose(warden);
    // The entry to train is the first one at the lowest level. In 3, 1, 1, 2, 5, 1 the lowest is
    // 1, found first at index 2.
    EXPECT_EQ(ctrl->selecteIndex, 2);
    auto* guard = tree->attrShowView()->entry(2);
    EXPECT_EQ(text(guard, "_N_label_skillname"), "守护");
    EXPECT_EQ(text(guard, "_N_label_lv"), "1");
    EXPECT_TRUE(shown(guard, "_N_label_skillname"));
    EXPECT_EQ(bottom("_N_label_name"), "守护");
    EXPECT_EQ(bottom("_N_label_lv_1"), "Lv.1");
    // Guard grows by 1.2% a level, so level 1 shows 1.2% and the next level 2 × 1.2 = 2.4%.
    EXPECT_EQ(bottom("_N_label_att_1"), "防御+1.2%");
    EXPECT_EQ(bottom("_N_label_lv_2"), "Lv.2");
    EXPECT_EQ(bottom("_N_label_att_2"), "2.4%");
    EXPECT_EQ(bottom("_N_label_time"), "剩余时间");
    EXPECT_TRUE(tree->isupGrading());
    EXPECT_TRUE(tree->counting());
    EXPECT_EQ(tree->lastTime(), static_cast<int32_t>(NOW) + 125);
    // Level 2 trains at 4 diamonds a minute: trunc(4 × 125/60) + 1.
    struct Step {
        double after;
        std::string price;
    };
    // The waits add up: 125, 65 and 5 seconds are left. That gives 8 + 1 = 9, then 4 + 1 = 5, then
    // 0 + 1 = 1 diamonds.
    for (const Step& s : {Step{0, "9"}, Step{60, "5"}, Step{60, "1"}}) {
        seconds(s.after);
        EXPECT_EQ(bottom("_N_label_diamondnum"), s.price) << s.after;
    }
    // This makes 126 seconds in all, one past the end. The time shown must stop at 0, and both the
    // countdown and the price must end with it.
    seconds(6);
    EXPECT_EQ(bottom("_N_label_time_2"), "0");
    EXPECT_FALSE(tree->counting());
    EXPECT_EQ(tree->getNowMoney(), 0);
    // Arcanist's training is over unconfirmed: its own end, no price, no countdown.
    choose(arcanist);
    // An ended training still counts as training as long as its end is set in the record. It is
    // counting() that tells whether time is left.
    EXPECT_TRUE(tree->isupGrading());
    EXPECT_FALSE(tree->counting());
    EXPECT_EQ(tree->getNowMoney(), 0);
}

TEST_F(TalentPages, TheMainButtonTrainsWithinTheVipPlacesOrFinishesForDiamonds) {
    report({talents(1, {3, 1, 1, 2, 5, 1}, {0, 0, 0}, static_cast<int32_t>(NOW) + 125),
            talents(2, {1, 0, 1, 1, 1, 1}, {0, 0, 0})});
    openTree();
    // VIP 0 allows one training, which Warden's takes.
    choose(arcanist);
    // Empties the record of sent requests, so that the empty string checked below means that this
    // tap sent nothing.
    requests();
    tap(named(tree.get(), "_N_btn_sj"));
    EXPECT_EQ(answerAlert("OK"), "训练位已全部占用。");
    EXPECT_EQ(requests(), "");
    // Clearing Warden's training end frees the one place, and the same tap now sends the request.
    report({talents(1, {3, 1, 1, 2, 5, 1}, {0, 0, 0}), talents(2, {1, 0, 1, 1, 1, 1}, {0, 0, 0})});
    choose(arcanist);
    tap(named(tree.get(), "_N_btn_sj"));
    // Hero 2, no auto-buy, no guaranteed success, then index 2 as two bytes: Arcanist's lowest
    // attribute is the second, at level 0.
    EXPECT_EQ(requests(), "1536:0.0.0.2.0.0.0.2.");
    // Finishing now: too few diamonds opens the recharge question; enough asks the price and sends 1545.
    report({talents(1, {3, 1, 1, 2, 5, 1}, {0, 0, 0}, static_cast<int32_t>(NOW) + 125)});
    choose(warden);
    // With 125 seconds left the price is 9, so 8 is one too few and 9 is just enough. The clock is
    // not moved in this test, which keeps the price steady.
    Config::AccountInfo::diamond = 8;
    tap(named(tree.get(), "_N_btn_sj"));
    EXPECT_EQ(answerAlert("CANCEL"), "钻石不足，是否立即充值？");
    Config::AccountInfo::diamond = 9;
    tap(named(tree.get(), "_N_btn_sj"));
    const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
    ASSERT_EQ(shown.kind, "SaleTip");
    EXPECT_EQ(shown.content.get("money").toInt(), 9);
    // Stands for pressing OK in the price question. Nothing is sent before that, and the final 0
    // in the request marks payment with diamonds; the hourglass sends 1.
    tree->tipHide(Module::sysTips::tips::SaleTip::OK_BUTTON);
    EXPECT_EQ(requests(), "1545:0.0.0.1.0.");
}

TEST_F(TalentPages, TheSkillSideShowsCostsAndSendsTheSwitchesAndFreePoint) {
    // Past the attribute phase: attributes at 4 and skill levels summing below; Warden's skills are 11, 17, 21.
    report({talents(1, {4, 4, 4, 4, 4, 4}, {1, 0, 0}), talents(2, {4, 4, 4, 4, 4, 4}, {1, 0, 0}, 0, 2)});
    // This is the material the skill upgrade uses up. The 7 owned must show next to the 4 it
    // costs.
    own(6353, 7);
    openTree();
    choose(warden);
    EXPECT_FALSE(shown(tree.get(), "list3"));
    EXPECT_TRUE(shown(tree.get(), "list4"));
    EXPECT_EQ(bottom("_N_label_costitem"), "天赋卷轴*4");
    EXPECT_EQ(bottom("_N_label_rate_2"), "成功率：72%");
    EXPECT_EQ(bottom("_N_label_cost_1"), "120");
    EXPECT_EQ(bottom("_N_label_cost_2"), "80");
    EXPECT_EQ(bottom("_N_label_itemnum"), "7");
    requests();
    // No skill has been picked yet, so the button may only ask for one.
    tap(named(tree.get(), "_N_btn_sj_skill"));
    EXPECT_EQ(answerAlert("OK"), "请先选择一个天赋技能。");
    auto* panel = tree->skillShowView();
    tap(named(panel, "_skill_2"));
    // The record has this skill at level 0, and the panel describes it with the figures of level
    // 1.
    EXPECT_EQ(text(panel, "_N_label_skillname"), "反击(CD:2回合) LV.1/5");
    EXPECT_EQ(text(panel, "_N_label_skillinfo"), "反击伤害提高10%。");
    tap(named(tree.get(), "_N_canvas_choosebg_2"));
    tap(named(tree.get(), "_N_btn_sj_skill"));
    // Hero 1, auto-buy off, guaranteed success on through the second switch, then the skill index:
    // the second skill is 7 + 1 = 8.
    EXPECT_EQ(requests(), "1536:0.0.0.1.0.1.0.8.");
    // A free point: no cost, a sure rate and the skill index moved by 4.
    choose(arcanist);
    EXPECT_EQ(bottom("_N_label_costitem"), "天赋卷轴*0");
    EXPECT_EQ(bottom("_N_label_rate_2"), "成功率：100%");
    EXPECT_EQ(bottom("_N_label_cost_1"), "0");
    tap(named(tree->skillShowView(), "_skill_1"));
    tap(named(tree.get(), "_N_canvas_choosebg_1"));
    tap(named(tree.get(), "_N_btn_sj_skill"));
    // The first skill is index 7, and the free point moves it to 7 + 4 = 11. The 1 before the two
    // flags' end is auto-buy, set by the first switch.
    EXPECT_EQ(requests(), "1536:0.0.0.2.1.1.0.11.");
}

TEST_F(TalentPages, ResetAsksItsPriceAndChecksTheDiamonds) {
    // Warden has no skill levels to give back, while Arcanist has 2 + 1 = 3, the number named in
    // the question.
    report({talents(1, {4, 4, 4, 4, 4, 4}, {0, 0, 0}), talents(2, {4, 4, 4, 4, 4, 4}, {2, 1, 0})});
    openTree();
    choose(warden);
    requests();
    tap(named(tree.get(), "_N_btn_reset"));
    EXPECT_EQ(answerAlert("OK"), "没有可重置的天赋技能等级。");
    choose(arcanist);
    struct Case {
        int64_t diamonds;
        std::string after;
    };
    // The price question comes first in both cases, and the diamonds are checked after it is
    // confirmed. So 44 leads on to the recharge question, and 45, exactly the price, sends the
    // request.
    for (const Case& c : {Case{44, "钻石不足，是否立即充值？"}, Case{45, ""}}) {
        Config::AccountInfo::diamond = c.diamonds;
        tap(named(tree.get(), "_N_btn_reset"));
        EXPECT_EQ(answerAlert("OK"), "是否花费45钻石重置天赋技能？返还3级的点数。");
        if (!c.after.empty()) { EXPECT_EQ(answerAlert("CANCEL"), c.after); }
    }
    // One request for two confirmed questions: the round with 44 diamonds must not have sent any.
    EXPECT_EQ(requests(), "1537:0.0.0.2.");
}

TEST_F(TalentPages, ThePreviewListsTheLevelsOfTheChosenEntry) {
    report({talents(1, {3, 1, 1, 2, 5, 1}, {4, 2, 0})});
    // The preview takes no arguments. It reads the hero, the chosen entry and the attribute or
    // skill mode from the shared Talentmanager, so these must be set before each setAttrInfo or
    // setSkillInfo call.
    Talentmanager::getInstance()->currentSelectmerVo = warden;
    auto preview = open<SkillPreNewView>();
    auto state = Talentmanager::getInstance();
    // Swiftness grows 0.25 a level: trunc(2.5) tenths.
    state->isShowAttr = true;
    // Position 4 is attribute 5, which stands at level 5, the number the level label must show.
    state->_scmd1544AttrInfo = ctrl->getTalentInfoByMerId(1)->b_attrList[4];
    preview->setAttrInfo();
    auto rows = preview->rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0]->desc, "闪避+0.2%");
    EXPECT_EQ(rows[2]->cdStr, "30分钟");
    EXPECT_EQ(rows[9]->lvStr, "LV.10");
    // The growth is cut to tenths before it is multiplied: 0.25 becomes 0.2, and ten levels give
    // 2%. Multiplying first would give 2.5%.
    EXPECT_EQ(rows[9]->desc, "闪避+2%");
    EXPECT_EQ(text(preview.get(), "_N_label_skilllv_1"), "5");
    // Riposte has levels 1 to 3 only; Shield Bash's level 3 row has its own cool-down.
    struct Case {
        int32_t skill, lv;
        size_t rows;
        std::string third;
    };
    // The number of rows follows the levels the table has for the skill, not the hero's current
    // level: Shield Bash lists five rows at level 4 and at level 5.
    for (const Case& c : {Case{17, 2, 3, "(CD:1)反击伤害提高30%。"}, Case{11, 4, 5, "(CD:1)盾击伤害提高30%。"},
                          Case{11, 5, 5, "(CD:1)盾击伤害提高30%。"}}) {
        state->isShowAttr = false;
        state->skillObj = runtime::Value::object({{"skillId", c.skill}, {"lv", c.lv}});
        preview->setSkillInfo();
        rows = preview->rows();
        ASSERT_EQ(rows.size(), c.rows) << c.skill;
        // substr counts bytes, and the first five are plain ASCII, so no Chinese character is cut
        // in half.
        EXPECT_EQ(rows[0]->desc.substr(0, 5), "(CD:2") << c.skill;
        EXPECT_EQ(rows[2]->desc, c.third) << c.skill;
        EXPECT_EQ(rows[2]->type, Module::skill::vo::ShowVo::SKILL);
    }
    // Riposte at level 3 has no level-4 row: the page stays as it was.
    state->skillObj = runtime::Value::object({{"skillId", 17}, {"lv", 3}});
    preview->setSkillInfo();
    // The five rows are those of the last loop case. A rebuilt page would show Riposte's three.
    EXPECT_EQ(preview->rows().size(), 5u);
}

TEST_F(TalentPages, TheSpeedUpPanelFinishesWithAnHourglassOnly) {
    report({talents(1, {3, 1, 1, 2, 5, 1}, {0, 0, 0}, static_cast<int32_t>(NOW) + 125)});
    Talentmanager::getInstance()->currentSelectmerVo = warden;
    auto panel = TalentShowSpeedUpView::getInstance();
    // The panel is a shared instance whose skin arrives later, and the children read below belong
    // to that skin.
    settle([&] { return panel->skin() != nullptr; });
    auto& layer = *GameBase::LayerMgr::LayerMgr::TipsLayer;
    // The second call checks that showing an open panel again adds no second mask to the layer.
    panel->showInfo();
    panel->showInfo();
    EXPECT_TRUE(panel->isShown());
    // The mask must lie directly beneath the panel. Any higher and it would cover the panel; any
    // lower and whatever lay between would stay uncovered.
    EXPECT_EQ(layer.getChildIndex(panel->mask().get()) + 1, layer.getChildIndex(panel->skin().get()));
    int masks = 0;
    for (int i = 0; i < layer.numChildren(); ++i) masks += layer.getChildAt(i) == panel->mask().get();
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(text(panel->skin().get(), "_N_label_num"), "0");
    EXPECT_EQ(text(panel->skin().get(), "_N_label_tracename"), "沙漏");
    EXPECT_EQ(text(panel->skin().get(), "_L_label_tracetext"), "一个沙漏可立即完成1项进行中的训练。");
    requests();
    // Without an hourglass the panel closes with a warning and sends nothing. It therefore has to
    // be shown again below, which also refreshes the count.
    panel->toGoHandler();
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(warning(), "你没有沙漏。");
    EXPECT_EQ(requests(), "");
    own(7365, 1);
    panel->showInfo();
    EXPECT_EQ(text(panel->skin().get(), "_N_label_num"), "1");
    panel->toGoHandler();
    // The same request as finishing for diamonds, with 1 as its last byte for the hourglass.
    EXPECT_EQ(requests(), "1545:0.0.0.1.1.");
}

TEST_F(TalentPages, PopUpsPicture) {
    report({talents(1, {3, 1, 1, 2, 5, 1}, {0, 0, 0})});
    own(7365, 2);
    Talentmanager::getInstance()->currentSelectmerVo = warden;
    GameDispatcher::sendNotify(TalentController::SHOW_TIP);
    // The event leads to the pop-up through the controller, and tipView() is null until it has
    // been created, so the condition tests it before asking isPop().
    ASSERT_TRUE(settle([this] { return ctrl->tipView() && ctrl->tipView()->isPop(); }));
    settleAndShoot("talent_tip");
    ctrl->tipView()->closeHandler();
    EXPECT_FALSE(ctrl->tipView()->isPop());
    auto panel = TalentShowSpeedUpView::getInstance();
    settle([&] { return panel->skin() != nullptr; });
    panel->showInfo();
    settleAndShoot("talent_speedup");
    // Each pop-up is closed before the next picture is taken, or it would appear in that one as
    // well.
    panel->close();
    openTree();
    tree->showPropView();
    ASSERT_TRUE(tree->propView());
    settle([this] { return tree->propView()->skin() != nullptr; });
    // Called again once the skin is there, so that the panel is shown with its labels and icon in
    // place.
    tree->showPropView();
    settleAndShoot("talent_material");
    // The material's icon arrived through the shared load queue.
    auto* icon = dynamic_cast<::common::uiComponents::BitmapEx*>(named(tree->propView(), "_L_bitmapex_goodicon"));
    ASSERT_NE(icon, nullptr);
    bool pictured = false;
    // Asking for the texture may throw. Catching that leaves pictured false, so the test ends in
    // an ordinary failed expectation.
    try {
        pictured = icon->texture() != nullptr;
    } catch (const std::exception&) {
    }
    EXPECT_TRUE(pictured);
}

}  // namespace
