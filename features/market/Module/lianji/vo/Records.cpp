// The field tables of the alchemy's table records.
#include "features/market/Module/lianji/vo/LianJinGlodVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::lianji::vo {

VELMORA_DEFINE_RECORDS(LianJinGlodVo)

}  // namespace Module::lianji::vo
