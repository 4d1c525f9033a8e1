// The level-up result pop-up and the controller that opens it and the two
// growth pages: the pop-up filled from the level-up details (levels, stats
// and gains, four skill slots with open and new marks), shown even when asked
// for before its layout was there, and the pages taken back from the pool;
// from the sample bundle, the open skills' icons in their slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/controller/YLShengJiCtrl.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLTuPoView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/BitmapEx.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLShengJi::controller::YLShengJiCtrl;
using Module::YingLingNew::YLShengJi::manager::YLShengJiMrg;
using Module::YingLingNew::YLShengJi::view::YLSJTips;
namespace msg = Socket::yinglingCmd;

namespace {

class LevelUpTip : public GrowthEnv {
protected:
    void TearDown() override {
        ctrl.reset();
        GrowthEnv::TearDown();
    }
    void details(int oldLv, int newLv, std::vector<int32_t> fresh) {
        auto m = std::make_shared<msg::SCMD1519>();
        m->a_old_cfg = Socket::Int16(AYLA);
        m->b_new_cfg = Socket::Int16(AYLA);
        m->c_old_lv = Socket::Int16(oldLv);
        m->d_new_lv = Socket::Int16(newLv);
        m->e_old_att = 200 + oldLv;
        m->f_new_att = 200 + newLv * 10;
        m->g_old_def = 100;
        m->h_new_def = 100 + newLv;
        m->i_old_hp = 2000;
        m->j_new_hp = 2000 + newLv * 100;
        m->k_skills = std::move(fresh);
        store().cmd1591 = m;
    }
    // Per slot: "-" hidden, "o" open, "N" open and new.
    static std::string slots(YLSJTips& tip) {
        std::string marks;
        for (int i = 1; i <= YLSJTips::SKILL_SLOTS; ++i) {
            auto* slot = tip.skillSlot(i);
            const bool open = slot->getChildByName("_pic")->visible();
            const bool fresh = slot->getChildByName("_new_txt")->visible() && slot->getChildByName("_new_tab")->visible();
            marks += fresh ? "N" : open ? "o" : "-";
        }
        return marks;
    }
    static std::string figures(YLSJTips& tip) {
        auto* card = tip.mercView();
        return textOf(tip.oldLvText()) + ">" + textOf(tip.newLvText()) + " " + textOf(card->atkText()) + "/" +
               textOf(card->defText()) + "/" + textOf(card->hpText()) + " " + textOf(card->atkAddText()) +
               textOf(card->defAddText()) + textOf(card->hpAddText());
    }

    std::shared_ptr<YLShengJiCtrl> ctrl;
};

TEST_F(LevelUpTip, ShownFromTheDetailsEvenWhenAskedBeforeItsLayout) {
    ctrl = YLShengJiCtrl::getInstance();
    details(5, 6, {SKILL_2});
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_SHENGJI_TIP);  // the layout is still loading
    auto tip = ctrl->tips();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->isPop());
    ASSERT_TRUE(turnUntil([&] { return tip->mercView() && tip->mercView()->atkText() && tip->isPop(); }));
    EXPECT_EQ(figures(*tip), "5>6 205/100/2000 +55+6+600");
    EXPECT_EQ(slots(*tip), "oN--");  // opens at 1, 6 (new), 7; the fourth slot has no skill
    EXPECT_EQ(textOf(tip->skillSlot(2)->getChildByName("_new_txt") ? static_cast<engine::text::TextField*>(
                                                                          tip->skillSlot(2)->getChildByName("_new_txt"))
                                                                    : nullptr),
              "NEW");

    // The next level-up replaces every figure and mark.
    details(6, 7, {SKILL_3});
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_SHENGJI_TIP);
    EXPECT_EQ(figures(*tip), "6>7 206/100/2000 +64+7+700");
    EXPECT_EQ(slots(*tip), "ooN-");
    details(7, 7, {});
    GameDispatcher::sendNotify(YLCommonEvent::MERC_SHOW_SHENGJI_TIP);
    EXPECT_EQ(slots(*tip), "ooo-") << "no skill gained: no mark";

    tap(tip->skin()->getChildByName("_btn"));
    EXPECT_FALSE(tip->isPop());
    EXPECT_EQ(tip->skin()->parent(), nullptr);
}

TEST_F(LevelUpTip, PagesComeBackFromThePoolWithTheirMode) {
    using GameBase::Main::model::ViewPool;
    ctrl = YLShengJiCtrl::getInstance();
    GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_SHENGJI);
    auto first = ctrl->sjView();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(YLShengJiMrg::getInstance()->TYPE, 1);
    GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_TUPO);
    ASSERT_NE(ctrl->tpView(), nullptr);
    EXPECT_EQ(YLShengJiMrg::getInstance()->TYPE, 2);

    // Closing still under way (not yet back): the page stays with the controller.
    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);
    EXPECT_EQ(ctrl->sjView(), first);

    // A page in the pool is taken back rather than made again.
    ctrl->disposeViewResource();
    auto pooled = std::make_shared<Module::YingLingNew::YLShengJi::view::YLShengJiView>();
    ViewPool::GetInstance().PushView(pooled);
    GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_SHENGJI);
    EXPECT_EQ(ctrl->sjView(), pooled);
    EXPECT_EQ(YLShengJiMrg::getInstance()->TYPE, 1);
}

// The pop-up built from the sample bundle: the skills open at the new level
// show their icons in their slots.
class LevelUpTipSample : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.tipsLayer = Layer::OnStage;
        return w;
    }
    void TearDown() override {
        if (tip) tip->dispose();
        tip.reset();
        FeatureStage::TearDown();
    }
    std::shared_ptr<YLSJTips> tip;
};

TEST_F(LevelUpTipSample, OpenSkillsShowTheirIcons) {
    if (!ready()) GTEST_SKIP();
    constexpr int32_t WARDEN = 101;  // skills open at levels 1, 5, 10 and 20
    auto m = std::make_shared<msg::SCMD1519>();
    m->a_old_cfg = Socket::Int16(WARDEN);
    m->b_new_cfg = Socket::Int16(WARDEN);
    m->c_old_lv = Socket::Int16(12);
    m->d_new_lv = Socket::Int16(13);
    Module::YingLingNew::Start::model::YLStartManager::getInstance()->cmd1591 = m;
    tip = std::make_shared<YLSJTips>();
    // A holder that never took a picture throws on being asked for it.
    auto holds = [](::common::uiComponents::BitmapEx* pic) {
        try {
            return pic->texture() != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    };
    std::string icons;
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(0.05);
        if (!tip->skin() || !tip->skillSlot(4)) return false;
        icons.clear();
        for (int i = 1; i <= YLSJTips::SKILL_SLOTS; ++i) {
            auto* pic = dynamic_cast<::common::uiComponents::BitmapEx*>(tip->skillSlot(i)->getChildByName("_pic"));
            icons += pic && pic->visible() && holds(pic) ? "o" : "-";
        }
        return icons == "ooo-";
    })) << icons;
}

}  // namespace
