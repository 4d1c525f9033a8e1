#pragma once
// Where the content controller sends an open request instead of the main
// window (tests put the content area here). Without a provider the request
// goes to the main window (MainContentCtrl::showInMainWindow).
#include <cstdint>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::controller {

struct MainContentCtrlAsks {
    static constexpr const char* NAME = "MainContentCtrlAsks";
    virtual ~MainContentCtrlAsks() = default;
    virtual void setContentType(int32_t /*type*/, int32_t /*key*/) {
        common::Seams::unanswered(NAME, "setContentType");
    }
};

}  // namespace GameBase::Main::controller
