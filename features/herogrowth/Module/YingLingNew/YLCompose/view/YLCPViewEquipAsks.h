#pragma once
// What the compose page asks of the equipment screens, which live in a later
// library: open the source window of an item material. Unanswered: nothing opens.
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::YLCompose::view {

struct YLCPViewEquipAsks {
    static constexpr const char* NAME = "YLCPViewEquipAsks";
    virtual ~YLCPViewEquipAsks() = default;

    // Points the source window at the item; the page then raises its opening event.
    virtual void showSourceOf(int32_t /*itemId*/) { ::common::Seams::unanswered(NAME, "showSourceOf"); }
};

}  // namespace Module::YingLingNew::YLCompose::view
