#pragma once
// What the headless battle player asks of the hero share card, which the codex
// feature owns: a hero a result gave shows its card over the result, and a
// player closes it before the result. Unanswered: no card comes.
#include "services/common/Seams/Seam.h"

namespace engine::display {
class DisplayObject;
}

namespace tour {

struct ShareCardAsks {
    static constexpr const char* NAME = "ShareCardAsks";
    virtual ~ShareCardAsks() = default;
    // A card is up or waits to come.
    virtual bool pending() {
        common::Seams::unanswered(NAME, "pending");
        return false;
    }
    // The close button of the card that is up, once it stands; null otherwise.
    virtual engine::display::DisplayObject* closeButton() {
        common::Seams::unanswered(NAME, "closeButton");
        return nullptr;
    }
};

}  // namespace tour
