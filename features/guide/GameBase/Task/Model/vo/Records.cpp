// The field table of the task record.
#include "features/guide/GameBase/Task/Model/vo/TaskVo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::Task::Model::vo {

VELMORA_DEFINE_RECORDS(TaskVo)

}  // namespace GameBase::Task::Model::vo
