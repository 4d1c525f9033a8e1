// The recharge pages drawn from the sample bundle on the headless GPU: the
// cumulative recharge page with its tiers, bar, time left and the selected
// pack's contents, and the first-recharge gift page. With
// VELMORA_SCREENS=<folder> the pictures are written there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/core/Engine.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

// Stands outside the unnamed namespace so that SetUp can call install_shop by its qualified name
// in velmora::features.
VELMORA_FEATURE_MODULE_DECLARATION(shop)

namespace {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::happyCharge::controller::HappyChargeCtrl;

// Seconds. SetUp multiplies by 1000 because the server time is set in milliseconds.
constexpr double NOW_S = 1'700'000'000;

// Builds one reward row. tar is the amount at which a tier is reached, and 0 for the
// first-recharge rewards, which have no tiers. The description is left blank.
std::shared_ptr<Socket::welfareCmd::SCMD4104Info> row(int32_t tar, int32_t cfg, int32_t career, const std::string& name,
                                                      int32_t num) {
    auto info = std::make_shared<Socket::welfareCmd::SCMD4104Info>();
    info->a_tar = tar;
    info->b_cfg = Socket::Int16(cfg);
    info->c_des = std::string();
    info->d_career = Socket::Int8(career);
    info->f_name = name;
    info->g_num = num;
    return info;
}

class RechargePictures : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x202838;
        return w;
    }
    // Gives both pages their data before either is opened. The session has to be connected before
    // anything can be pushed through it, and the controllers are made ahead of the pushes as well.
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000);
        ASSERT_TRUE(session.connect());
        velmora::features::install_shop();
        Module::Item::Main::ItemController::getInstance();
        HappyChargeCtrl::getInstance();
        auto rows = std::make_shared<Socket::welfareCmd::SCMD4104>();
        rows->a_firsh_charge_items = {row(0, 532, 0, "Diamond", 300), row(0, 1001, 0, "Warden's Blade", 1),
                                      row(0, 1003, 1, "Cinder Mail", 1), row(0, 530, 0, "Gold", 20000)};
        rows->b_charge_items = {row(60, 31001, 0, "Spark Purse", 1), row(300, 31002, 0, "Ember Purse", 1),
                                row(980, 31003, 0, "Blaze Purse", 1)};
        rows->c_consume_items = {row(100, 31004, 0, "Coal Sack", 1)};
        ASSERT_TRUE(session.serverSends(4104, rows));
        auto progress = std::make_shared<Socket::welfareCmd::SCMD4102>();
        progress->a_type = Socket::Int8(2);
        // 90 are missing to tier 2 at 300, and tier 1 is at 60. The step is 240 wide with 150 of
        // it done, so the picture should show a bar filled to 62.5 percent.
        progress->b_remainCharge = 90;
        progress->c_nextlev = Socket::Int16(2);
        progress->d_gets.clear();
        auto get = std::make_shared<Socket::welfareCmd::SCMD4102GetLev>();
        // Tier 1 is listed as waiting, so the strip shows it together with tiers 2 and 3, which
        // are still ahead.
        get->a_lev = Socket::Int16(1);
        progress->d_gets.push_back(get);
        ASSERT_TRUE(session.serverSends(4102, progress));
    }
    // Lets loading and animation finish before a picture is taken. In each of the 12 rounds the
    // loop turns 21 times, then the session's clock and the engine both move on by a tenth of a
    // second. Together they advance 1.2 seconds and stay in step.
    void settle() {
        for (int i = 0; i < 12; ++i) {
            int turns = 0;
            testsupport::runLoopUntil([&turns] { return ++turns > 20; });
            session.clock().advance(100);
            engine().advanceTime(0.1);
        }
    }
    // Advances the engine while it waits for the skin, then puts the page on the stage, since it
    // is the stage that gets drawn. The reference stays valid because the controller and the stage
    // hold the page.
    template <class Page>
    Page& shown(const std::shared_ptr<Page>& page) {
        EXPECT_TRUE(page && testsupport::runLoopUntil([&] {
                        engine().advanceTime(0.05);
                        return page->skin() != nullptr;
                    }));
        stage().addChild(page);
        return *page;
    }

    testsupport::ServerSession session;
};

TEST_F(RechargePictures, TheRechargeSumPageShowsItsTiersBarAndContents) {
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    auto& page = shown(HappyChargeCtrl::getInstance()->rChargeView());
    // Called by hand, as the page is placed on the stage directly here. It starts the clock behind
    // the time label.
    page.onActive();
    auto pack = std::make_shared<Socket::itemCmd::SCMD1298>();
    pack->a_list.clear();
    for (auto [cfg, num] : {std::pair{532, 100}, std::pair{530, 5000}, std::pair{1005, 1}}) {
        auto entry = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        entry->a_type = Socket::Int8(1);
        entry->b_cfg = Socket::Int16(cfg);
        entry->c_num = num;
        pack->a_list.push_back(entry);
    }
    pack->b_type = Socket::Int8(2);
    // Must name the pack of the selected tier. That is tier 1, the first in the strip, whose row
    // in SetUp carries 31001.
    pack->c_cfg = Socket::Int16(31001);
    ASSERT_TRUE(session.serverSends(1298, pack));
    settle();
    shoot("recharge-sum", 1000, 4);
    // Stops the clock that onActive started, so that it does not run on into the teardown.
    page.OnPutIntoPool();
}

TEST_F(RechargePictures, TheFirstRechargePageShowsTheCareersRewards) {
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_DOUBLE_CHARGE));
    auto& page = shown(HappyChargeCtrl::getInstance()->doubleView());
    // Redraws from the first-recharge rows that SetUp pushed. This page needs no further message
    // from the server.
    page.updateView();
    settle();
    shoot("first-charge", 1000, 4);
}

}  // namespace
