#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"

namespace Module::welfareBox {

WelfareBoxManager::WelfareBoxManager() = default;

}  // namespace Module::welfareBox
