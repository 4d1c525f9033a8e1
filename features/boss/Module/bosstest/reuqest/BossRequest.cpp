#include "features/boss/Module/bosstest/reuqest/BossRequest.h"

namespace Module::bosstest::reuqest {

BossRequest::BossRequest() = default;

void BossRequest::isOpenNewRequest() { send(CMD_OPEN_NEW); }

}  // namespace Module::bosstest::reuqest
