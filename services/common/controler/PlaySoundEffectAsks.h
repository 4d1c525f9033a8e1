#pragma once
// What the sound requests ask of the sound manager (a later library).
#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace common::controler {

struct PlaySoundEffectAsks {
    static constexpr const char* NAME = "PlaySoundEffectAsks";
    virtual ~PlaySoundEffectAsks() = default;

    // Plays the one-shot effect of an id or a name (null: neither given).
    virtual void playEffect(const runtime::Value& key) {
        (void)key;
        Seams::unanswered(NAME, "playEffect");
    }
};

}  // namespace common::controler
