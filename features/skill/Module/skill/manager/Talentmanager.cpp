#include "features/skill/Module/skill/manager/Talentmanager.h"

namespace Module::skill::manager {

Talentmanager::Talentmanager() = default;

}  // namespace Module::skill::manager
