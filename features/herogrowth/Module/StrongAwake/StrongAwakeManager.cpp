#include "features/herogrowth/Module/StrongAwake/StrongAwakeManager.h"

namespace Module::StrongAwake {

StrongAwakeManager& StrongAwakeManager::getInstance() {
    static StrongAwakeManager instance;
    return instance;
}

}  // namespace Module::StrongAwake
