#pragma once
// What the headless tour asks of the newcomer guide, which the guide feature
// owns: where a player taps to go on with the guide step that holds the screen
// (its mask takes every other touch). Unanswered: no step holds it.
#include <optional>

#include "platform/runtime/geom/Point.h"
#include "services/common/Seams/Seam.h"

namespace tour {

struct GuideAsks {
    static constexpr const char* NAME = "GuideAsks";
    virtual ~GuideAsks() = default;
    virtual std::optional<runtime::Point> nextTap() {
        common::Seams::unanswered(NAME, "nextTap");
        return std::nullopt;
    }
};

}  // namespace tour
