#include "features/welfare/Module/welfareBox/WelfareBoxCtrl.h"

namespace Module::welfareBox {

WelfareBoxCtrl::WelfareBoxCtrl() = default;

}  // namespace Module::welfareBox
