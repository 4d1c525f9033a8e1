// The advancement page drawn by the headless GPU context in the middle of a
// roll, against a reference picture (VELMORA_UPDATE_GOLDEN=1 writes it).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceItem.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/View/YLAdvanceView.h"
#include "features/herogrowth/Module/YingLingNew/YLAdvance/manager/YLAdvanceMgr.h"
#include "net/Socket/yinglingCmd/SCMD1501Advan.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestEnv.h"

using namespace growthtest;
using Module::YingLingNew::YLAdvance::manager::YLAdvanceMgr;
using Module::YingLingNew::YLAdvance::View::YLAdvanceItem;
using Module::YingLingNew::YLAdvance::View::YLAdvanceView;

namespace {

// Draws the advancement page with its reels turning and compares the result with a stored picture.
// No server message is involved: the test fills the stores itself, puts the rolled types where the
// page looks for them and raises the event that starts the reels. Fixed slots, a scripted random
// source and a fixed number of frames are there to give the same reel positions on each run. The
// page must be loaded and on the stage before the roll starts, and its pictures must be in before
// the last frames are played.
class AdvancePicture : public GrowthPictureEnv {
protected:
    void TearDown() override {
        // A failed assertion can leave the test early, so the page is disposed here, while the
        // environment it uses still exists.
        if (page) page->dispose();
        page.reset();
        GrowthPictureEnv::TearDown();
    }
    std::shared_ptr<YLAdvanceView> page;
};

TEST_F(AdvancePicture, MidSpin) {
    // Every type, the empty one included, gets the same fixture image, written before the page is
    // built so that its first request finds a file.
    for (int type = 0; type <= YLAdvanceItem::TYPES; ++type)
        bundle.write(YLAdvanceItem::picturePath(type), fileText(testsupport::fixturePath("ui/uiTexture.png")));
    own(1, AYLA, 10);
    auto ex = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    ex->j_str = Socket::Int16(300);
    ex->k_int = Socket::Int16(200);
    ex->l_aig = Socket::Int16(100);
    ex->w_advan_list.clear();
    for (int t : {3, 3, 0, 1, 2, 0, 0, 0}) {
        auto slot = std::make_shared<Socket::yinglingCmd::SCMD1501Advan>();
        slot->a_value = Socket::Int8(t);
        ex->w_advan_list.push_back(slot);
    }
    store().exMercDic()[1] = ex;
    Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
        Module::YingLingNew::SelectHelper::model::YLSelectInstance::MERC_SELECT_YL_ADVANCE, {1});
    page = std::make_shared<YLAdvanceView>();
    ASSERT_TRUE(turnUntil([this] { return page->slot(8) && page->slot(8)->skin(); }));
    page->onActive();
    stage().addChild(page);
    testsupport::ScriptedRandom draws({}, 0.5);
    // Stands in for the 1555 answer: the types go into the store before the event, because the
    // page reads them when it hears it.
    YLAdvanceMgr::getInstance()->_runArr = {3, 3, 5, 3, 0, 0, 1, 2};
    common::Events::GameDispatcher::sendNotify(
        Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_ADVANCE_RUN);
    // Slots 3, 4, 7 and 8 turn. The others already show the asked type 3, are empty, or come to
    // rest empty.
    ASSERT_EQ(page->reelsSpinning(), 4);
    // The condition is never met, so the loop runs for its whole limit and its result is ignored.
    turnUntil([] { return false; }, 200);  // the slot pictures load
    for (int frame = 0; frame < 4; ++frame) engine().advanceTime(1.0 / 60);  // reels between two types
    // Tested again after the wait and the four frames, so that a reel which has already stopped
    // fails here and not as an unclear difference between pictures.
    ASSERT_EQ(page->reelsSpinning(), 4);
    testdisplay::expectMatchesGolden(*stage().drawToBitmapData(), "herogrowth/advance-spin.png", 3, 200);
    page->removeFromParent();
}

}  // namespace
