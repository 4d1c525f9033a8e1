#pragma once
// What the update screen asks of the channel SDK facade (a later library).
// Unprovided, it acts as this edition's adapter: no exit panel, and a version
// check answered at once with {data: -1}.
#include <functional>
#include <string>

#include "services/common/Seams/Seam.h"

namespace GameBase::StartGame {

struct UpdateLoadingAsks {
    static constexpr const char* NAME = "UpdateLoadingAsks";
    virtual ~UpdateLoadingAsks() = default;

    virtual void createSDK() { common::Seams::unanswered(NAME, "createSDK"); }
    virtual void setLogFunc(std::function<void(const std::string&)> log) {
        (void)log;
        common::Seams::unanswered(NAME, "setLogFunc");
    }
    virtual void spicialCall(const std::string& name) {
        (void)name;
        common::Seams::unanswered(NAME, "spicialCall");
    }
    // Ends with UpdateLoading::PLATFORM_UPDATE_CHECK_COMPLETE on the bus.
    virtual void updateVersion();
    // True when the channel showed its own exit panel.
    virtual bool showExitAlert() {
        common::Seams::unanswered(NAME, "showExitAlert");
        return false;
    }
};

}  // namespace GameBase::StartGame
