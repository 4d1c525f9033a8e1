// The field table of the transfer cost row.
#include "features/herogrowth/Module/YingLingNew/YLDeliver/manager/YLDeliverCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::YingLingNew::YLDeliver::manager {

VELMORA_DEFINE_RECORDS(YLDeliverCfg)

}  // namespace Module::YingLingNew::YLDeliver::manager
