#include "features/welfare/Module/Welfare/module/WelfareManager.h"

namespace Module::Welfare::module {

WelfareManager::WelfareManager() = default;

}  // namespace Module::Welfare::module
