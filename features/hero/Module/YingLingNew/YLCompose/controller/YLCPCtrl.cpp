/*
 * Gives the controller its constructor, which adds no set-up of its own.
 */
#include "features/hero/Module/YingLingNew/YLCompose/controller/YLCPCtrl.h"

namespace Module::YingLingNew::YLCompose::controller {

YLCPCtrl::YLCPCtrl() = default;

}  // namespace Module::YingLingNew::YLCompose::controller
