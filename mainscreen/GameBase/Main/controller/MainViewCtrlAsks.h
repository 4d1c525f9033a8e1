#pragma once
// Who makes the main window: without a provider the controller makes the
// game's own; tests provide a recording one.
#include <memory>

#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {
class MainView;
}

namespace GameBase::Main::controller {

struct MainViewCtrlAsks {
    static constexpr const char* NAME = "MainViewCtrlAsks";
    virtual ~MainViewCtrlAsks() = default;
    virtual std::shared_ptr<view::MainView> makeView() {
        common::Seams::unanswered(NAME, "makeView");
        return nullptr;
    }
};

}  // namespace GameBase::Main::controller
