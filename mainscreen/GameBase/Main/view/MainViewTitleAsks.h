#pragma once
// What the main window asks the titles: the player's own, for the top bar.
#include "platform/runtime/lang/Value.h"
#include "services/common/Seams/Seam.h"

namespace GameBase::Main::view {

struct MainViewTitleAsks {
    static constexpr const char* NAME = "MainViewTitleAsks";
    virtual ~MainViewTitleAsks() = default;
    // The player's own titles as coloured runs {text, color, size}.
    virtual runtime::Array myTitles() {
        common::Seams::unanswered(NAME, "myTitles");
        return {};
    }
};

}  // namespace GameBase::Main::view
