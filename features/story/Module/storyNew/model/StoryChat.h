#pragma once
// One dialogue line of "story_chat.cfg"; a story is the id of its first line.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::storyNew::model {

class StoryChat : public runtime::Record {
public:
    // `pos` of a line on the left; any other value is a right line.
    static constexpr int32_t POS_LEFT = 1;

    VELMORA_RECORD(StoryChat, (int32_t, id), (int32_t, next_id), (int32_t, type), (int32_t, src_id),
                   (std::string, content), (int32_t, pos), (int32_t, effect))
};

}  // namespace Module::storyNew::model
