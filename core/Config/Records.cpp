// The field tables of the record classes of this package.
#include "core/Config/LanguageCfg.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Config {

VELMORA_DEFINE_RECORDS(LanguageCfg)

}  // namespace Config
