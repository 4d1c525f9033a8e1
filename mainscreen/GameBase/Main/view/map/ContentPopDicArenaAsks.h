#pragma once
// What the tab table asks the arena to build the arena's tabs; false without
// an answer (the tabs of a season not started).
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view::map {

struct ContentPopDicArenaAsks {
    static constexpr const char* NAME = "ContentPopDicArenaAsks";
    virtual ~ContentPopDicArenaAsks() = default;
    virtual bool isStartArena() {
        common::Seams::unanswered(NAME, "isStartArena");
        return false;
    }
    virtual bool hasCompetency() {
        common::Seams::unanswered(NAME, "hasCompetency");
        return false;
    }
};

}  // namespace GameBase::Main::view::map
