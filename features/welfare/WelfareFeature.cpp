// The welfare feature's module: what it installs at start-up.
#include <algorithm>

#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemControllerGiftBagAsks.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareCtrl.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "features/welfare/visits/WelfareStops.h"
#include "features/welfare/visits/InviteStops.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/controller/LoginPurchaseAsks.h"
#include "login/GameBase/Login/controller/LoginWelfareAsks.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtrAsks.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicActivityAsks.h"
#include "mainscreen/GameBase/vip/view/VipWelfareAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageWelfareAsks.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::Welfare {
namespace {

void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    MainHooks::install(MainStep::WelfareCtrl, [] { controller::WelfareCtrl::getInstance(); });
    MainHooks::install(MainStep::WelfareBoxCtrl, [] { Module::welfareBox::WelfareBoxCtrl::getInstance(); });
    MainHooks::install(MainStep::WelfareBoxManager_dispose,
                       [] { Module::welfareBox::WelfareBoxManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::WelfareManager_dispose, [] { module::WelfareManager::getInstance()->dispose(); });
    MainHooks::install(MainStep::WelfareRequest_reqCZAwardInfo,
                       [] { controller::WelfareRequest::getInstance()->reqCZAwardInfo(); });
    MainHooks::install(MainStep::WelfareRequest_init, [] { controller::WelfareRequest::getInstance()->init(); });
    MainHooks::install(MainStep::WelfareController, [] { controller::WelfareController::getInstance(); });
    MainHooks::install(MainStep::InviteController,
                       [] { Module::InviteSystem::Controller::InviteController::GetInstance(); });
    MainHooks::install(MainStep::InviteRequest_getInviteDataReq,
                       [] { Module::InviteSystem::request::InviteRequest::instance()->getInviteDataReq(); });
}

}  // namespace
}  // namespace Module::Welfare

namespace Module::Welfare {
namespace {

// A re-login on the main screen asks for the welfare data again: the reset and
// init() once per re-login, so each welfare request goes out once. While the
// login's end has not come, the first-data routine of this re-login has just
// done both and asked for the invitation data; init() asks for the award boxes too.
class LoginWelfareAnswers : public GameBase::Login::controller::LoginWelfareAsks {
public:
    void boxInfo() override {}
    void welfareInit() override {
        if (!GameBase::Login::controller::LoginController::GetInstance().isFirstLoginFinished()) return;
        Module::welfareBox::WelfareBoxManager::getInstance()->dispose();
        module::WelfareManager::getInstance()->dispose();
        controller::WelfareRequest::getInstance()->init();
    }
    void inviteData() override {
        if (!GameBase::Login::controller::LoginController::GetInstance().isFirstLoginFinished()) return;
        Module::InviteSystem::request::InviteRequest::instance()->getInviteDataReq();
    }
};

}  // namespace
}  // namespace Module::Welfare

namespace Module::Welfare {
namespace {

using module::WelfareManager;
using Module::mainpage::controller::MainpageQuery;

// The activities whose double recharge the home page shows beside the first-charge offer.
constexpr int32_t DOUBLE_CHARGE_ACTIVITIES[] = {32, 14};

// The login pays only the order a recharge page placed, once.
class PurchaseAnswers : public GameBase::Login::controller::LoginPurchaseAsks {
public:
    runtime::Value pendingPurchase() override { return controller::WelfareRequest::getInstance()->pendingOrder(); }
    void purchaseHandedOver() override { controller::WelfareRequest::getInstance()->orderHandedOver(); }
};

// The daily award and the VIP controller have the welfare red dots counted again.
class WelfareTipsAnswers : public GameBase::LoginAward::control::DailyAwardCtrAsks {
public:
    void refreshHDTips() override { WelfareManager::getInstance()->refreshHDTips(); }
};

// The home page's box button, first-charge offers and activity icons.
class MainpageWelfareAnswers : public Module::mainpage::controller::MainpageWelfareAsks {
public:
    double count(MainpageQuery query) override {
        switch (query) {
            case MainpageQuery::WelfareBoxAwards:
                return static_cast<double>(Module::welfareBox::WelfareBoxManager::getInstance()->getAward().size());
            case MainpageQuery::FirstCharge: return WelfareManager::getInstance()->_is_first_charge ? 1 : 0;
            case MainpageQuery::DoubleChargeRunning: {
                const auto open = WelfareManager::getInstance()->getHDOpenType();
                for (int32_t id : DOUBLE_CHARGE_ACTIVITIES)
                    if (std::find(open.begin(), open.end(), id) != open.end()) return 1;
                return 0;
            }
            default: return 0;
        }
    }
    std::vector<Module::mainpage::controller::MainpageHD> mainpageHDs() override {
        std::vector<Module::mainpage::controller::MainpageHD> icons;
        for (const auto& notice : WelfareManager::getInstance()->getMainpageHD())
            icons.push_back({std::to_string(notice->sub_icon), notice->title, notice->describe_});
        return icons;
    }
};

// The content areas' activity tabs.
class ActivityTabAnswers : public GameBase::Main::view::map::ContentPopDicActivityAsks {
public:
    bool activityIsBegin(int32_t activity) override { return WelfareManager::getInstance()->activityIsBegin(activity); }
    // A ranking race's tab stands while its window has not ended.
    bool isActivityOpenById(int32_t activity) override {
        auto notice = WelfareManager::getInstance()->getHDByType(activity);
        return notice &&
               static_cast<double>(notice->endTime) * 1000.0 > GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    }
};

// The VIP packs' price factor: the server's activity value of kind 1.
class VipDiscountAnswers : public GameBase::vip::view::VipWelfareAsks {
public:
    static constexpr int32_t DISCOUNT_KIND = 1;
    double discount() override { return WelfareManager::getInstance()->getHDValue(DISCOUNT_KIND); }
};

// The invitation tiers' gift packs (type 4) go to the invitation controller's
// cache; the other types go on to whoever took them before.
class InviteGiftBagAnswers : public Module::Item::Main::ItemControllerGiftBagAsks {
public:
    explicit InviteGiftBagAnswers(std::shared_ptr<ItemControllerGiftBagAsks> others) : mOthers(std::move(others)) {}
    bool giftBagContents(int32_t type, const std::shared_ptr<Socket::itemCmd::SCMD1298>& contents) override {
        if (type == Module::Item::Main::ItemController::TAOQINGDATA) {
            Module::InviteSystem::Controller::InviteController::GetInstance()->setInDic(contents);
            return true;
        }
        return mOthers && mOthers->giftBagContents(type, contents);
    }

private:
    std::shared_ptr<ItemControllerGiftBagAsks> mOthers;
};

}  // namespace
}  // namespace Module::Welfare

VELMORA_FEATURE_MODULE(welfare) {
    using common::Seams::Seam;
    Module::Welfare::installMainScreenSteps();
    Module::Welfare::visits::addTourStops();
    Seam<GameBase::Login::controller::LoginWelfareAsks>::provide(
        std::make_shared<Module::Welfare::LoginWelfareAnswers>());
    Seam<GameBase::LoginAward::control::DailyAwardCtrAsks>::provide(
        std::make_shared<Module::Welfare::WelfareTipsAnswers>());
    Seam<Module::mainpage::controller::MainpageWelfareAsks>::provide(
        std::make_shared<Module::Welfare::MainpageWelfareAnswers>());
    Seam<GameBase::Main::view::map::ContentPopDicActivityAsks>::provide(
        std::make_shared<Module::Welfare::ActivityTabAnswers>());
    Seam<GameBase::Login::controller::LoginPurchaseAsks>::provide(std::make_shared<Module::Welfare::PurchaseAnswers>());
    Seam<GameBase::vip::view::VipWelfareAsks>::provide(std::make_shared<Module::Welfare::VipDiscountAnswers>());
    using GiftBags = Module::Item::Main::ItemControllerGiftBagAsks;
    Seam<GiftBags>::provide(std::make_shared<Module::Welfare::InviteGiftBagAnswers>(Seam<GiftBags>::provider()));
    Module::InviteSystem::visits::addTourStops();
}
