// The level-up page and its result pop-up drawn by the headless GPU context,
// against reference pictures (VELMORA_UPDATE_GOLDEN=1 writes them).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"

using namespace growthtest;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::YLShengJi::manager::YLShengJiMrg;
using Module::YingLingNew::YLShengJi::view::YLShengJiView;
using Module::YingLingNew::YLShengJi::view::YLSJTips;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;

namespace {

// Draws two scenes on one stage, first the page with its preview showing and then the result
// pop-up alone, and compares each with its stored picture. Heroes, texts and level-up details are
// fixed by the test and time moves only by the steps it asks for, so what is drawn depends on the
// drawing code and not on the speed of the machine.
class LevelUpPicture : public GrowthPictureEnv {
protected:
    void SetUp() override {
        GrowthPictureEnv::SetUp();
        if (!ready()) return;
        useTexts({{32, "Gain"}, {33, "Room"}, {34, "Level up"}, {1594, ""}, {1595, "NEW"}, {1596, "Back"}});
    }
    void TearDown() override {
        // Either pointer may be null: the pop-up is made late in the test, and an assertion can
        // end the test before that.
        if (page) page->dispose();
        page.reset();
        if (tip) tip->dispose();
        tip.reset();
        GrowthPictureEnv::TearDown();
    }

    std::shared_ptr<YLShengJiView> page;
    std::shared_ptr<YLSJTips> tip;
};

TEST_F(LevelUpPicture, PageAndResultPopUp) {
    own(1, AYLA, 3, 40);
    stats(1, 230, 110, 2300);
    own(10, FEED);
    own(11, CORIN);
    YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
    // The choice is in the picker before the page exists; dataBuilder() below brings it in once
    // the layout is there.
    YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_SHENGJI_MAIN, {1});
    YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_SHENGJI_SUB, {10, 11});
    page = std::make_shared<YLShengJiView>();
    ASSERT_TRUE(turnUntil([this] { return page->mercView() && page->mercView()->bar(); }));
    page->dataBuilder();
    stage().addChild(page);
    // The first 50 frames show the present values and the next 50 the preview, which is fully
    // opaque after 25 of its own. Frame 75 is thus the clearest moment of the preview, and a
    // changed blink length would change this picture.
    for (int frame = 0; frame < 75; ++frame) engine().advanceTime(1.0 / 30);  // the middle of the previewed half
    testdisplay::expectMatchesGolden(*stage().drawToBitmapData(), "herogrowth/levelup-page.png", 3, 200);
    // Taken off so that the second picture holds the pop-up and nothing of the page.
    page->removeFromParent();

    // Filled in by hand, with no server message: levels 3 to 6, attack up 30, defence up 15, life
    // up 300, and one new skill.
    auto details = std::make_shared<Socket::yinglingCmd::SCMD1519>();
    details->b_new_cfg = Socket::Int16(AYLA);
    details->c_old_lv = Socket::Int16(3);
    details->d_new_lv = Socket::Int16(6);
    details->e_old_att = 230;
    details->f_new_att = 260;
    details->g_old_def = 110;
    details->h_new_def = 125;
    details->i_old_hp = 2300;
    details->j_new_hp = 2600;
    details->k_skills = {SKILL_2};
    // Stored before the pop-up is made, because that is where it takes its figures from.
    store().cmd1591 = details;
    tip = std::make_shared<YLSJTips>();
    // The layer is shared by the whole program, so the test puts it on the stage for this picture
    // and takes it off again at the end.
    stage().addChild(GameBase::LayerMgr::LayerMgr::TipsLayer);
    tip->setIsPop(true);
    // Being open is not enough: the card's texts must exist too, or the picture could be taken
    // half built. On failure the three values printed are, in order, whether there is a skin,
    // whether it is open, and whether it has a card.
    ASSERT_TRUE(turnUntil([this] { return tip->isPop() && tip->mercView() && tip->mercView()->atkText(); }, 2000))
        << (tip->skin() != nullptr) << tip->isPop() << (tip->mercView() != nullptr);
    // Lets the engine run one short step with the finished pop-up before it is drawn.
    engine().advanceTime(0.04);
    testdisplay::expectMatchesGolden(*stage().drawToBitmapData(), "herogrowth/levelup-tip.png", 3, 200);
    GameBase::LayerMgr::LayerMgr::TipsLayer->removeFromParent();
}

}  // namespace
