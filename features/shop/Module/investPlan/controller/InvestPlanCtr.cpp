#include "features/shop/Module/investPlan/controller/InvestPlanCtr.h"

#include "net/Socket/investPlan/CCMD4700.h"

namespace Module::investPlan::controller {

InvestPlanCtr::InvestPlanCtr() = default;

void InvestPlanCtr::getInvestCfgInfo() { send(CMD_INVEST_PLANS); }

void InvestPlanCtr::toGetInvestPlanInfoList() { send(std::make_shared<Socket::investPlan::CCMD4700>()); }

}  // namespace Module::investPlan::controller
