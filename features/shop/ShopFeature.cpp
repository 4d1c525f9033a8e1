// The shop feature's module: what it installs at start-up.
#include "features/item/Module/Item/Main/ItemControllerGiftBagAsks.h"
#include "features/shop/Module/happyCharge/controller/HappyChargeCtrl.h"
#include "features/shop/Module/happyCharge/model/HappyChargeMgr.h"
#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"
#include "features/shop/Module/investPlan/model/InvestPlanMgr.h"
#include "features/shop/Module/smshop/controller/SmShopCtrl.h"
#include "features/shop/Module/smshop/manager/SmShopMgr.h"
#include "features/shop/visits/RechargeStops.h"
#include "features/shop/visits/ShopStops.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::smshop {
namespace {

// Each step calls getInstance inside its lambda, so a controller is fetched when the step runs,
// not when it is installed, and no pointer is held in between.
void installMainScreenSteps() {
    using GameBase::Main::controller::MainHooks;
    using GameBase::Main::controller::MainStep;
    // The instance is discarded: the step exists only to have the controller fetched, and so
    // created if the singleton is made on first use.
    MainHooks::install(MainStep::SmShopCtrl, [] { controller::SmShopCtrl::getInstance(); });
    MainHooks::install(MainStep::HappyChargeCtrl,
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance(); });
    MainHooks::install(MainStep::HappyChargeCtrl_requestAwardItem,
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance()->requestAwardItem(); });
    MainHooks::install(MainStep::HappyChargeCtrl_initHappyCharge,
                       [] { Module::happyCharge::controller::HappyChargeCtrl::getInstance()->initHappyCharge(); });
    MainHooks::install(MainStep::InvestPlanCtr, [] { Module::investPlan::controller::InvestPlanCtr::getInstance(); });
    MainHooks::install(MainStep::InvestPlanCtr_getInvestCfgInfo,
                       [] { Module::investPlan::controller::InvestPlanCtr::getInstance()->getInvestCfgInfo(); });
    MainHooks::install(MainStep::InvestPlanCtr_toGetInvestPlanInfoList,
                       [] { Module::investPlan::controller::InvestPlanCtr::getInstance()->toGetInvestPlanInfoList(); });
}

// The home page asks for the mystery shop's list each time it is shown, and
// shows the shop and investment icons by the counts here.
struct MainpageShopAnswers : mainpage::controller::MainpageShopAsks {
    void requestShopList() override { controller::SmShopCtrl::getInstance()->toGetShopList(); }
    // Answers every query as a number: list sizes as they are, yes-or-no questions as 1 or 0. With
    // four goods listed, SmShopGoods gives 4.0, while a waiting investment reward gives 1 however
    // many there are.
    double count(mainpage::controller::MainpageQuery query) override {
        using mainpage::controller::MainpageQuery;
        using Module::investPlan::model::InvestPlanMgr;
        switch (query) {
            case MainpageQuery::SmShopGoods:
                // Reads the goods held at this moment and requests nothing, so the number changes
                // only once the manager's list does.
                return static_cast<double>(controller::SmShopCtrl::getInstance()->datManager()->goods().size());
            case MainpageQuery::InvestReward: return InvestPlanMgr::getInstance()->isHasReward() ? 1 : 0;
            case MainpageQuery::InvestActivity:
                return Module::Welfare::module::WelfareManager::getInstance()->getHDByType(INVEST_ACTIVITY) ? 1 : 0;
            case MainpageQuery::InvestHasPlan: return InvestPlanMgr::getInstance()->ishasPlan() ? 1 : 0;
            case MainpageQuery::HappyChargeCanGet:
                return happyCharge::model::HappyChargeMgr::getInstance()->canGetLength();
            // Queries without a case here get the base class's answer.
            default: return MainpageShopAsks::count(query);
        }
    }
    static constexpr int32_t INVEST_ACTIVITY = 47;
};

// The recharge pages' gift packs (types 2 and 3) go to their controller; the
// other types go on to whoever took them before.
class RechargeGiftBagAnswers : public Item::Main::ItemControllerGiftBagAsks {
public:
    // The argument is the provider that answered before this one and may be null, when no one had
    // provided the seam.
    explicit RechargeGiftBagAnswers(std::shared_ptr<ItemControllerGiftBagAsks> others) : mOthers(std::move(others)) {}
    // True means the pack was taken here and the earlier provider is not asked. For the two types
    // handled, contents must not be null, as its a_list is read directly; for other types it is
    // passed on untouched.
    bool giftBagContents(int32_t type, const std::shared_ptr<Socket::itemCmd::SCMD1298>& contents) override {
        using happyCharge::model::HappyChargeMgr;
        auto ctrl = happyCharge::controller::HappyChargeCtrl::getInstance();
        if (type == HappyChargeMgr::TYPE_RUNNING_CHARGE) {
            ctrl->setChargeLibaoContent(contents->a_list);
            return true;
        }
        if (type == HappyChargeMgr::TYPE_RUNNING_CONSUMPTION) {
            ctrl->setConsumptionLibaoContent(contents->a_list);
            return true;
        }
        // Another type, say 5, gets whatever the earlier provider returns, or false when there is
        // none.
        return mOthers && mOthers->giftBagContents(type, contents);
    }

private:
    // Shared ownership keeps the earlier provider alive after this object takes its place in the
    // seam.
    std::shared_ptr<ItemControllerGiftBagAsks> mOthers;
};

}  // namespace
}  // namespace Module::smshop

// Wires the feature into the program: main-screen steps, the home page's answers, the tour stops
// and the gift-pack handling.
VELMORA_FEATURE_MODULE(shop) {
    Module::smshop::installMainScreenSteps();
    // Unlike the gift-pack seam below, this one does not wrap an earlier provider; what it leaves
    // unanswered goes to the base class.
    common::Seams::Seam<Module::mainpage::controller::MainpageShopAsks>::provide(
        std::make_shared<Module::smshop::MainpageShopAnswers>());
    Module::smshop::visits::addTourStops();
    Module::happyCharge::visits::addTourStops();
    using GiftBags = Module::Item::Main::ItemControllerGiftBagAsks;
    // The argument is evaluated before provide runs, so provider() still yields the earlier
    // handler. Reading it after the replacement would make the new handler its own fallback, and
    // an unhandled type would recurse without end. A handler provided before this module runs is
    // therefore kept in the chain.
    common::Seams::Seam<GiftBags>::provide(
        std::make_shared<Module::smshop::RechargeGiftBagAnswers>(common::Seams::Seam<GiftBags>::provider()));
}
