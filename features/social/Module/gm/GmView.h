#pragma once
// Partial: the developer command panel opens with its layout only; its buttons come later.
// The developer command panel, a pop-up window of the desktop build.
#include <cstdint>
#include <string>

#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace Module::gm {

class GmView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 16;
    static constexpr int32_t STYLE = 1;
    static constexpr int32_t WIDTH = 960;
    static constexpr int32_t HEIGHT = 640;
    static constexpr const char* LAYOUT = "gm/gm.ui";

    GmView() : PopContainer(STYLE, WIDTH, HEIGHT) {
        setKey(KEY);
        setUiRPath(LAYOUT);
    }
    std::string className() const override { return "GmView"; }
};

}  // namespace Module::gm
