/*
 * Constructs the shared state with no bond on display and the tip flag off.
 */
#include "features/hero/Module/YingLingNew/YLMate/manager/YLMateMgr.h"

#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"

namespace Module::YingLingNew::YLMate::manager {

YLMateMgr::YLMateMgr() = default;

}  // namespace Module::YingLingNew::YLMate::manager
