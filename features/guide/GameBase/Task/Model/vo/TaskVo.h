#pragma once
// One main-line task of "task.cfg": its goal, the amount to reach and its rewards.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::Task::Model::vo {

class TaskVo : public runtime::Record {
public:
    VELMORA_RECORD(TaskVo, (int32_t, id), (int32_t, taskType), (int32_t, frontId), (int32_t, lev),
                   (int32_t, targetType), (int32_t, targetId), (int32_t, count), (std::string, des), (int32_t, gold),
                   (int32_t, tili), (int32_t, zuanshi), (int32_t, shuijing))
};

}  // namespace GameBase::Task::Model::vo
