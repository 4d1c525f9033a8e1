#include "features/arena/Module/pvp/model/PVPManager.h"

namespace Module::pvp::model {

PVPManager::PVPManager() = default;

}  // namespace Module::pvp::model
