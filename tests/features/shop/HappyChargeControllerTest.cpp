// The recharge rewards' controller against the loopback peer: its three
// requests byte for byte, the progress answer with its event and tab badges,
// the pooled pages and the gift-pack contents that
// come back through the item controller.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/model/ChargeCfgVo.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/happyCharge/view/DoubleChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningChargeView.h"
#include "features/shop/Module/happyCharge/view/RunningConsumptionView.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/welfareCmd/CCMD4103.h"
#include "net/Socket/welfareCmd/SCMD4102.h"
#include "net/Socket/welfareCmd/SCMD4104.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ServerSession.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

VELMORA_FEATURE_MODULE_DECLARATION(shop)

namespace {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using Module::happyCharge::controller::HappyChargeCtrl;
using Module::happyCharge::model::HappyChargeMgr;
using Module::Welfare::module::WelfareManager;

constexpr double NOW_S = 1'700'000'000;

class HappyChargeController : public testsupport::FeatureStage {
protected:
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        bundle.write(std::string(Config::ConfigManager::CONFIG_DATA_PATH) + "welfare_gg.xml",
                     R"(<root><item id="33" title="Recharge"/><item id="34" title="Spend"/></root>)");
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000);
        ASSERT_TRUE(session.connect());
        session.peer().knowClientMessage(4103, Socket::welfareCmd::CCMD4103::describe());
        velmora::features::install_shop();
        Module::Item::Main::ItemController::getInstance();
        mBus += GameDispatcher::addNotify(HappyChargeCtrl::EVT_HAPPYCHARGE_CHANGE,
                                          runtime::Listener([this] { mEvents.push_back("change"); }));
        mBus += GameDispatcher::addNotify(
            "MAIN_TAB_MSG_CHANGE", runtime::Listener([this](::common::Events::ParamEvent* e) {
                const auto& d = e->data();
                mEvents.push_back("badge " + std::to_string(d.get("type").toInt()) + "/" +
                                  std::to_string(d.get("key").toInt()) + " " + std::to_string(d.get("msgNum").toInt()));
            }));
        ctrl().requestAwardItem();  // the feature's first request
        session.takeSentText();
    }
    void TearDown() override {
        mBus.clear();
        FeatureStage::TearDown();
    }
    static HappyChargeCtrl& ctrl() { return *HappyChargeCtrl::getInstance(); }
    static HappyChargeMgr& model() { return *HappyChargeMgr::getInstance(); }
    std::vector<std::string> events() { return std::exchange(mEvents, {}); }
    void progress(int32_t type, int32_t remain, int32_t next, const std::vector<int32_t>& gets) {
        auto msg = std::make_shared<Socket::welfareCmd::SCMD4102>();
        msg->a_type = Socket::Int8(type);
        msg->b_remainCharge = remain;
        msg->c_nextlev = Socket::Int16(next);
        msg->d_gets.clear();
        for (int32_t lev : gets) {
            auto get = std::make_shared<Socket::welfareCmd::SCMD4102GetLev>();
            get->a_lev = Socket::Int16(lev);
            msg->d_gets.push_back(get);
        }
        ASSERT_TRUE(session.serverSends(4102, msg));
    }
    static void activity(int32_t id) {
        WelfareManager::getInstance()->addHDNotice(id, NOW_S + 3600, NOW_S - 60, true, false);
    }

    testsupport::ServerSession session;

private:
    runtime::Subscriptions mBus;
    std::vector<std::string> mEvents;
};

TEST_F(HappyChargeController, RequestsGoOutByteForByte) {
    ctrl().requestAwardItem();
    ctrl().initHappyCharge();
    ctrl().requestGetAward(3, 2);
    ctrl().requestGetAward(260, 3);
    EXPECT_EQ(session.takeSentText(),
              (std::vector<std::string>{"4104:", "4102:2", "4102:3", "4103:2 0 3", "4103:3 1 4"}));
}

TEST_F(HappyChargeController, ProgressRefreshesThePagesAndBadgesOnlyTheRunningActivities) {
    progress(2, 90, 2, {1});
    EXPECT_EQ(model().rcLength(), 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"change"})) << "no activity runs: no badge";

    activity(HappyChargeCtrl::ACTIVITY_RUNNING_CHARGE);
    progress(3, 40, 1, {});
    EXPECT_EQ(events(), (std::vector<std::string>{"change", "badge 37/99 1"}))
        << "the recharge badge, whatever the message's type";
    activity(HappyChargeCtrl::ACTIVITY_RUNNING_CONSUMPTION);
    progress(3, 40, 3, {1, 2});
    EXPECT_EQ(events(), (std::vector<std::string>{"change", "badge 37/99 1", "badge 37/100 2"}));
    EXPECT_EQ(
        Module::mainpage::controller::MainpageMrg::ask(Module::mainpage::controller::MainpageQuery::HappyChargeCanGet),
        3);

    // Either page refreshes on either type.
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    auto page = ctrl().rChargeView();
    ASSERT_TRUE(page);
    const int32_t before = page->_updates;
    progress(3, 10, 3, {});
    EXPECT_EQ(page->_updates, before + 1);
}

TEST_F(HappyChargeController, RowsReplaceTheModelQuietly) {
    auto msg = std::make_shared<Socket::welfareCmd::SCMD4104>();
    auto info = std::make_shared<Socket::welfareCmd::SCMD4104Info>();
    info->a_tar = 60;
    info->b_cfg = Socket::Int16(201);
    info->f_name = std::string("Pack");
    msg->b_charge_items = {info};
    ASSERT_TRUE(session.serverSends(4104, msg));
    ASSERT_EQ(model().getChargeCfgVoByType(2).size(), 1u);
    EXPECT_EQ(model().getCfgVoByLev(1, 2)->goodsId, 201);
    EXPECT_TRUE(events().empty());
}

TEST_F(HappyChargeController, PagesArePooledAndAskForTheirProgressEachShowing) {
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    auto first = ctrl().rChargeView();
    ASSERT_TRUE(first);
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    EXPECT_EQ(ctrl().rChargeView(), first) << "one page for two showings";
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CONSUMPTION));
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"4102:2", "4102:2", "4102:3"}));

    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);
    EXPECT_EQ(ctrl().rChargeView(), first) << "the opening's end keeps it";
    first->splitBack();
    EXPECT_FALSE(ctrl().rChargeView());
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    EXPECT_EQ(ctrl().rChargeView(), first) << "taken back from the pool";

    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_DOUBLE_CHARGE));
    ASSERT_TRUE(ctrl().doubleView());
    EXPECT_EQ(ctrl().doubleView()->_updates, 1) << "filled after each showing";
}

TEST_F(HappyChargeController, GiftPackContentsReachOnlyTheOpenPageOfTheirType) {
    auto pack = [](int32_t type, int32_t cfg) {
        auto msg = std::make_shared<Socket::itemCmd::SCMD1298>();
        auto entry = std::make_shared<Socket::itemCmd::SCMD1299Info>();
        entry->a_type = Socket::Int8(1);
        entry->b_cfg = Socket::Int16(cfg);
        entry->c_num = 4;
        msg->a_list = {entry};
        msg->b_type = Socket::Int8(type);
        msg->c_cfg = Socket::Int16(201);
        return msg;
    };
    ASSERT_TRUE(session.serverSends(1298, pack(2, 7001)));  // no page open: dropped
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CHARGE));
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::UI_RUNNING_CONSUMPTION));
    auto recharge = ctrl().rChargeView();
    auto consume = ctrl().rConsumptionView();
    ASSERT_TRUE(recharge && consume);
    EXPECT_TRUE(recharge->_contents.empty());
    ASSERT_TRUE(session.serverSends(1298, pack(2, 7002)));
    ASSERT_TRUE(session.serverSends(1298, pack(3, 7003)));
    ASSERT_EQ(recharge->_contents.size(), 1u);
    EXPECT_EQ(recharge->_contents.front()->b_cfg->value, 7002);
    ASSERT_EQ(consume->_contents.size(), 1u);
    EXPECT_EQ(consume->_contents.front()->b_cfg->value, 7003);
}

}  // namespace
