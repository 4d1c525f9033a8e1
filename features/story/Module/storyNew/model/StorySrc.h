#pragma once
// One speaker of "story_src.xml": a hero (type 1) or a monster.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::storyNew::model {

class StorySrc : public runtime::Record {
public:
    static constexpr int32_t TYPE_HERO = 1;
    // The speaker row that stands for the player's own hero.
    static constexpr int32_t ID_PLAYER = 1;

    VELMORA_RECORD(StorySrc, (int32_t, id), (int32_t, type), (int32_t, cfg), (std::string, name))
};

}  // namespace Module::storyNew::model
