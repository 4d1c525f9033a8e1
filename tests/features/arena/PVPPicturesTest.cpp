// Plunder's windows drawn by the headless GPU context over the generated
// sample bundle: the main window on its attack-report tab (the tab the tour
// does not take) and the result pop-up of a lost fight, with its stars, lines
// and slots checked. VELMORA_SCREENS=<folder> writes them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/arena/Module/pvp/controller/PVPContentCtrl.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPReportList.h"
#include "features/arena/Module/pvp/view/PVPReportView.h"
#include "features/arena/Module/pvp/view/PVPResultView.h"
#include "net/Socket/pvpCmd/SCMD1900.h"
#include "net/Socket/pvpCmd/SCMD1903.h"
#include "net/Socket/pvpCmd/SCMD1904Node.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace pvppicturestest {
namespace {

using Module::pvp::model::PVPManager;
namespace view = Module::pvp::view;
namespace msg = ::Socket::pvpCmd;

// Fixture for the rendered pictures. The tests set model data directly or through the content
// controller, without a server, wait for the layout, draw, and then check the same objects.
class PVPPictures : public testsupport::FeatureStage {
protected:
    // Uses the generated sample bundle, with a fixed background colour and all three layers on the
    // stage so that what they hold is drawn.
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x181C28;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        // No server answers in these tests, so the requests a page makes on opening bring no data;
        // the tests supply it themselves.
        w.silentSocket = true;
        return w;
    }
    // Hides the base method of the same name and hands it this fixture's clock, so tests give just
    // the picture's name.
    void settleAndShoot(const std::string& name) { FeatureStage::settleAndShoot(*clock, name); }
    // Returns the first match, depth first, and null when the name is not found or the root is
    // null.
    static engine::display::DisplayObject* find(engine::display::DisplayObjectContainer* root,
                                                const std::string& name) {
        for (int32_t i = 0; root && i < root->numChildren(); ++i) {
            auto* child = root->getChildAt(i);
            if (child->name() == name) return child;
            if (auto* found = find(dynamic_cast<engine::display::DisplayObjectContainer*>(child), name)) return found;
        }
        return nullptr;
    }
    static engine::text::TextField* field(engine::display::DisplayObjectContainer* root, const std::string& name) {
        return dynamic_cast<engine::text::TextField*>(find(root, name));
    }
    static bool shown(engine::display::DisplayObjectContainer* root, const std::string& name) {
        auto* child = find(root, name);
        return child && child->visible();
    }
    // Level and trophies are derived from the id, so rows differ but stay the same from run to
    // run. Id 7003 gives level 10 + 7003 % 7 = 13 and 300 + 7003 % 97 = 319 trophies.
    static std::shared_ptr<msg::SCMD1904Node> report(int32_t id, int32_t type, const std::string& name, int32_t icon,
                                                     int32_t won, int32_t change, const std::string& guild) {
        auto r = std::make_shared<msg::SCMD1904Node>();
        r->a_reportId = id;
        r->b_type = ::Socket::Int8(type);
        r->c_name = name;
        r->d_icon = ::Socket::Int16(icon);
        r->e_lev = ::Socket::Int8(10 + id % 7);
        r->f_jiangbei = 300 + id % 97;
        r->g_result = ::Socket::Int8(won);
        r->h_myJiangbei = change;
        // Marked as already read, so no report counts as new.
        r->i_isNew = ::Socket::Int8(0);
        r->j_gonghuiName = guild;
        return r;
    }

    // As a member it is in place before the test body starts and is released with the fixture.
    runtime::ScopedManualClock clock;
};

TEST_F(PVPPictures, TheAttackReportsTab) {
    auto info = std::make_shared<msg::SCMD1900>();
    info->a1_freeRobNum = ::Socket::Int8(0);
    info->a2_totalRobNum = ::Socket::Int8(5);
    info->a3_currentRobNum = ::Socket::Int8(5);
    info->b_shuijingNum = 20;
    PVPManager::getInstance()->setRobInfo(info);
    // Three reports are of type 1 and one, 7001, is of type 2. The attack tab must therefore list
    // three items.
    PVPManager::getInstance()->setReportList(
        {report(7003, 1, "Osric", 1, 1, 12, "Ashen Road"), report(7004, 1, "Velka", 3, 0, -5, ""),
         report(7001, 2, "Grendal", 4, 0, -9, "Iron Oaks"), report(7007, 1, "Brannoc", 6, 1, 8, "Ashen Road")});
    auto page = std::make_shared<view::PVPMainView>();
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() != nullptr; }));
    // The page is made by hand, so the test does the steps of an opening itself: onto the stage,
    // then the call for leaving the pool, and then the choice of tab. The rob information follows
    // last, because the page has to be listening to show it.
    stage().addChild(page);
    page->OnGetFromPool();
    page->setSelectIndex(1);
    // As the answer to the page's own 1900 does once it is shown.
    PVPManager::getInstance()->setRobInfo(info);
    ASSERT_EQ(page->reportView()->parent(), page.get());
    settleAndShoot("plunder-attacks");
    auto* list = page->reportView()->list();
    ASSERT_TRUE(list);
    // Counts the items on the stage after drawing, not the entries in the model.
    EXPECT_EQ(list->onStageItems().size(), 3u) << "attack reports only";
    EXPECT_EQ(field(page.get(), "_N_label_shengyucishu")->text().empty(), false);
    EXPECT_TRUE(shown(page.get(), "_N_btn_buy")) << "no free rob left";
    EXPECT_FALSE(shown(page.get(), "_N_label_shengyucishu2"));
    // Ends the page in the reverse order: the pool call first, then off the stage, and destroyed
    // last.
    page->OnPutIntoPool();
    page->removeFromParent();
    page->destroy();
}

TEST_F(PVPPictures, TheResultOfALostFight) {
    auto result = std::make_shared<msg::SCMD1903>();
    result->a_result = ::Socket::Int8(0);
    result->b_gold = 240;
    result->c_exp = 60;
    result->d_jiangbei = 0;
    result->e_winNum = 0;
    result->f_awardType = ::Socket::Int8(6);
    result->g_awardNum = 3;
    auto content = Module::pvp::controller::PVPContentCtrl::getInstance();
    // Goes through the controller, as opposed to filling the pop-up directly; the message travels
    // wrapped in a Value.
    content->showPvpResult(runtime::Value(result));
    const auto& pop = content->pvpResultView();
    // The pop-up's loading depends on time as well as on the loop, so each poll also advances the
    // clock by 5.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        clock->advance(5);
        return pop->skin() != nullptr;
    }));
    settleAndShoot("plunder-result-lost");
    auto* root = pop.get();
    for (const char* star : {"_N_canvas_resultstar_1", "_N_canvas_resultstar_2", "_N_canvas_resultstar_3"})
        EXPECT_FALSE(shown(root, star)) << star;
    // Award type 6 puts the trophy picture and the amount, ×3, in the fourth slot.
    EXPECT_TRUE(shown(pop->slot(4), "_N_canvas_jiangbeiIcon"));
    EXPECT_EQ(field(pop->slot(4), "_N_label_number")->text(), "×3");
    EXPECT_EQ(field(pop->slot(1), "_N_label_number")->text(), "240");
    pop->setIsPop(false);
}

}  // namespace
}  // namespace pvppicturestest
