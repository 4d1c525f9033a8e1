#pragma once
// The main window the event centre updates, as the main-view controller holds
// it (MainViewCtrl provides its answer when it starts the centre); null while
// there is none.
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {
class MainView;
}

namespace GameBase::Main::controller {

struct MainViewEventCenterAsks {
    static constexpr const char* NAME = "MainViewEventCenterAsks";
    virtual ~MainViewEventCenterAsks() = default;
    virtual view::MainView* window() {
        common::Seams::unanswered(NAME, "window");
        return nullptr;
    }
};

}  // namespace GameBase::Main::controller
