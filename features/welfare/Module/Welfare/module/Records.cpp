// The field tables of the welfare tables' record classes.
#include "core/Config/LanguageConfig.h"
#include "features/welfare/Module/Welfare/module/WelfareAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareChargeVo.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::Welfare::module {

// The macro is given the three record classes whose fields the headers list with VELMORA_RECORD.
VELMORA_DEFINE_RECORDS(WelfareAwardVo, WelfareChargeVo, WelfareNoticeVo)

std::string WelfareChargeVo::desc() const {
    // Both texts are looked up at each call; nothing is put between them and the number.
    return Config::LanguageConfig::Get(TEXT_BEFORE) + std::to_string(diamond) + Config::LanguageConfig::Get(TEXT_AFTER);
}

}  // namespace Module::Welfare::module
