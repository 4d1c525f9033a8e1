#pragma once
// What the summon page asks the summoning activities, which come after the
// hero library: the summon-event entry and whether an event runs. Without an
// answer the page has no entry.
#include <memory>

#include "services/common/Seams/Seam.h"

namespace engine::display {
class DisplayObject;
}

namespace Module::YingLingNew::ZhaoHuan::controller {

struct ZhaoHuanEventAsks {
    static constexpr const char* NAME = "ZhaoHuanEventAsks";
    virtual ~ZhaoHuanEventAsks() = default;
    // A new summon-event entry panel.
    virtual std::shared_ptr<engine::display::DisplayObject> eventEntry() {
        ::common::Seams::unanswered(NAME, "eventEntry");
        return nullptr;
    }
    // Whether a summon event runs now (the entry shows only then).
    virtual bool eventRunning() {
        ::common::Seams::unanswered(NAME, "eventRunning");
        return false;
    }
    // The entry's page has become the active content, or has stopped being it.
    virtual void entryActive(engine::display::DisplayObject& /*entry*/, bool /*active*/) {
        ::common::Seams::unanswered(NAME, "entryActive");
    }
};

}  // namespace Module::YingLingNew::ZhaoHuan::controller
