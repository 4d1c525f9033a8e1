/*
 * Sends the two achievement commands, one asking for the list with no argument and one claiming a
 * reward by achievement id; the answers are handled elsewhere.
 */
#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"

#include "features/rewards/Module/chengjiu/cmd/ChengJiuCmd.h"
#include "services/common/BaseData/BaseInt.h"

namespace Module::chengjiu::request {

ChengJiuRequest::ChengJiuRequest() = default;

void ChengJiuRequest::requestInitData() { send(cmd::ChengJiuCmd::chengJiuInitCmd); }

void ChengJiuRequest::requestGetItem(int32_t id) {
    _Socket->sendMessage(cmd::ChengJiuCmd::getChengJiuItemCmd, ::common::BaseData::Int8(id));
}

}  // namespace Module::chengjiu::request
