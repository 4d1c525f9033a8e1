#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLSJTips.h"

namespace Module::YingLingNew::YLShengJi::view {

YLSJTips::YLSJTips() : PopContainer(0, 960, 640) {}

}  // namespace Module::YingLingNew::YLShengJi::view
