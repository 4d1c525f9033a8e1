#pragma once
// What the headless battle player asks of the dungeon result pop-up, which the
// dungeon feature owns: whether it is up, its confirm button and whether it
// shows the shop offer. Unanswered: no result is up.
#include "services/common/Seams/Seam.h"

namespace engine::display {
class DisplayObject;
}

namespace tour {

struct BattleResultAsks {
    static constexpr const char* NAME = "BattleResultAsks";
    virtual ~BattleResultAsks() = default;
    virtual bool shown() {
        common::Seams::unanswered(NAME, "shown");
        return false;
    }
    virtual engine::display::DisplayObject* confirmButton() {
        common::Seams::unanswered(NAME, "confirmButton");
        return nullptr;
    }
    virtual bool offerShown() {
        common::Seams::unanswered(NAME, "offerShown");
        return false;
    }
};

}  // namespace tour
