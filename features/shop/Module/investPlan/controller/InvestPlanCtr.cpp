#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"

#include "net/Socket/investPlan/CCMD4700.h"
#include "platform/runtime/lang/Error.h"

namespace Module::investPlan::controller {

namespace {

std::shared_ptr<InvestPlanCtr>& investPlanCtrSlot() {
    static std::shared_ptr<InvestPlanCtr> instance;
    return instance;
}

}  // namespace

std::shared_ptr<InvestPlanCtr> InvestPlanCtr::getInstance() {
    auto& instance = investPlanCtrSlot();
    if (!instance) instance = std::make_shared<InvestPlanCtr>();
    return instance;
}

void InvestPlanCtr::resetInstance() {
    auto& instance = investPlanCtrSlot();
    if (instance) instance->dispose();
    instance.reset();
}

InvestPlanCtr::InvestPlanCtr() {
    if (investPlanCtrSlot()) throw runtime::Error("InvestPlanCtr is a singleton!");
}

void InvestPlanCtr::disposeStatic() {
    auto instance = investPlanCtrSlot();
    if (instance.get() != this) return;
    dispose();
    investPlanCtrSlot().reset();
}

void InvestPlanCtr::getInvestCfgInfo() { send(CMD_INVEST_PLANS); }

void InvestPlanCtr::toGetInvestPlanInfoList() { send(std::make_shared<Socket::investPlan::CCMD4700>()); }

}  // namespace Module::investPlan::controller
