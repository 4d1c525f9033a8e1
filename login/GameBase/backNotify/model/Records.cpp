/*
 * Expands the record definitions for NotifyData through the VELMORA_DEFINE_RECORDS macro.
 */
#include "login/GameBase/backNotify/model/NotifyData.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::backNotify::model {

VELMORA_DEFINE_RECORDS(NotifyData)

}  // namespace GameBase::backNotify::model
