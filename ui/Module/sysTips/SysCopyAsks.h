#pragma once
// What the system controller asks the battle library about the copy under
// way: its entry purchase terms and whether its scene is up.
#include <cstdint>
#include <optional>

#include "services/common/Seams/Seam.h"

namespace Module::sysTips {

// The current copy's entry purchase terms.
struct CopyOffer {
    int32_t price = 0;
    int32_t added = 0;
    int32_t sceneId = 0;
};

struct SysCopyAsks {
    static constexpr const char* NAME = "SysCopyAsks";
    virtual ~SysCopyAsks() = default;

    // None while the copy catalogue has no entry information.
    virtual std::optional<CopyOffer> copyOffer() {
        common::Seams::unanswered(NAME, "copyOffer");
        return std::nullopt;
    }
    // The copy scene is on the display (announcements are dropped meanwhile).
    virtual bool copySceneUp() {
        common::Seams::unanswered(NAME, "copySceneUp");
        return false;
    }
};

}  // namespace Module::sysTips
