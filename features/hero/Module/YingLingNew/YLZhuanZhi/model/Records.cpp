// The field table of the vocation-change row.
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::YingLingNew::YLZhuanZhi::model {

VELMORA_DEFINE_RECORDS(MercZhuanzhiVo)

}  // namespace Module::YingLingNew::YLZhuanZhi::model
