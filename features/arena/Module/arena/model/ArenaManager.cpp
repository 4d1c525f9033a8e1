#include "features/arena/Module/arena/model/ArenaManager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::arena::model {

namespace {

std::shared_ptr<ArenaManager>& arenaManagerSlot() {
    static std::shared_ptr<ArenaManager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<ArenaManager> ArenaManager::instance() {
    auto& instance = arenaManagerSlot();
    if (!instance) instance = std::make_shared<ArenaManager>();
    return instance;
}

void ArenaManager::resetInstance() {
    auto& instance = arenaManagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

ArenaManager::ArenaManager() {
    if (arenaManagerSlot()) throw runtime::Error("ArenaManager is a singleton!");
}

}  // namespace Module::arena::model
