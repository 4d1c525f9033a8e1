#include "features/rewards/Module/chengjiu/request/ChengJiuRequest.h"

namespace Module::chengjiu::request {

ChengJiuRequest::ChengJiuRequest() = default;

void ChengJiuRequest::requestInitData() { send(CMD_ACHIEVEMENTS); }

}  // namespace Module::chengjiu::request
