#pragma once
// What the details window's equipment page asks of the equipment screen: a
// slot cell, and showing a piece (or null) in it. Unanswered: a plain sprite
// that shows nothing.
#include <cstdint>
#include <memory>

#include "services/common/Seams/Seam.h"

namespace engine::display {
class DisplayObject;
}

namespace Module::YingLingNew::Ziliao::view {

struct YLZiliaoEquipSlotAsks {
    static constexpr const char* NAME = "YLZiliaoEquipSlotAsks";
    using Piece = std::shared_ptr<void>;
    virtual ~YLZiliaoEquipSlotAsks() = default;

    virtual std::shared_ptr<engine::display::DisplayObject> makeSlot(int32_t /*slot*/) {
        ::common::Seams::unanswered(NAME, "makeSlot");
        return nullptr;
    }
    virtual void showInSlot(engine::display::DisplayObject& /*cell*/, const Piece& /*piece*/) {
        ::common::Seams::unanswered(NAME, "showInSlot");
    }
};

}  // namespace Module::YingLingNew::Ziliao::view
