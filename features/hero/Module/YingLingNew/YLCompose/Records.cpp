// The field table of the star-up material row.
#include "features/hero/Module/YingLingNew/YLCompose/MercUpstarStuffRow.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::YingLingNew::YLCompose {

VELMORA_DEFINE_RECORDS(MercUpstarStuffRow)

}  // namespace Module::YingLingNew::YLCompose
