#include "features/skill/Module/skill/manager/Talentmanager.h"

#include "platform/runtime/lang/Error.h"

namespace Module::skill::manager {

namespace {

std::shared_ptr<Talentmanager>& talentmanagerSlot() {
    static std::shared_ptr<Talentmanager> instance;
    return instance;
}

}  // namespace

std::shared_ptr<Talentmanager> Talentmanager::getInstance() {
    auto& instance = talentmanagerSlot();
    if (!instance) instance = std::make_shared<Talentmanager>();
    return instance;
}

void Talentmanager::resetInstance() {
    auto& instance = talentmanagerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

Talentmanager::Talentmanager() {
    if (talentmanagerSlot()) throw runtime::Error("Talentmanager is a singleton!");
}

}  // namespace Module::skill::manager
