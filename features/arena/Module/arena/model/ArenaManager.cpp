#include "features/arena/Module/arena/model/ArenaManager.h"

namespace Module::arena::model {

ArenaManager::ArenaManager() = default;

}  // namespace Module::arena::model
