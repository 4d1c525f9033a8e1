#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"

#include "services/common/BaseData/BaseInt.h"

namespace Module::Welfare::controller {

WelfareRequest::WelfareRequest() = default;

void WelfareRequest::reqCZAwardInfo() { send(CMD_RECHARGE_AWARDS); }

void WelfareRequest::init() {
    _Socket->sendMessage(CMD_REWARD_ENTRIES, common::BaseData::Int8(0));
    _Socket->sendMessage(CMD_DIAMOND_DRAW, common::BaseData::Int8(0));
    _Socket->sendMessage(CMD_ZF_STATE, common::BaseData::Int8(0));
    _Socket->sendMessage(CMD_DRAW_POOL, common::BaseData::Int8(1));
    _Socket->sendMessage(CMD_SW_ENTRIES, common::BaseData::Int8(0));
    send(CMD_REWARD_ENTRIES);
    send(CMD_ACTIVITIES);
    send(CMD_NEWCOMER_CARD);
    send(CMD_STAMINA_GIFT);
    send(CMD_FIRST_RECHARGE);
    getBoxInfo();
    send(CMD_ACTIVITY_VALUES);
}

void WelfareRequest::getBoxInfo() { _Socket->sendMessage(CMD_AWARD_BOXES, common::BaseData::Int8(0)); }

}  // namespace Module::Welfare::controller
