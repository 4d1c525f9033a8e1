#include "features/boss/Module/bosstest/model/BossProxy.h"

namespace Module::bosstest::model {

BossProxy::BossProxy() = default;

}  // namespace Module::bosstest::model
