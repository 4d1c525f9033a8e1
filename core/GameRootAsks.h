#pragma once
// What the game's root asks of later libraries while it registers its
// controllers: the newcomer guide's controller comes first (it listens before
// login). Unanswered: no guide.
#include "services/common/Seams/Seam.h"

namespace GameBase {

struct GameRootAsks {
    static constexpr const char* NAME = "GameRootAsks";
    virtual ~GameRootAsks() = default;
    virtual void makeNewerGuide() { common::Seams::unanswered(NAME, "makeNewerGuide"); }
};

}  // namespace GameBase
