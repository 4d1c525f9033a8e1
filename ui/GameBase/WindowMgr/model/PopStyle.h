#pragma once
#include <cstdint>
#include <string>

namespace GameBase::WindowMgr::model {

// How a window covers the screen. Above STYLE_FULL_NONE a style is framed and
// builds its frame from "PopContainer<style>.ui"; from STYLE_FULL_NONE up a
// window covers the screen for the stack.
class PopStyle {
public:
    static constexpr int32_t STYLE_MAINVIEW = -1;
    static constexpr int32_t STYLE_NONE = 0;
    static constexpr int32_t STYLE_NORMAL = 1;
    static constexpr int32_t STYLE_FULL_NONE = 2;

    static bool isFramed(int32_t style) { return style > STYLE_FULL_NONE; }
    static bool coversScreen(int32_t style) { return style >= STYLE_FULL_NONE; }
    static std::string frameLayout(int32_t style) { return "PopContainer" + std::to_string(style) + ".ui"; }
};

}  // namespace GameBase::WindowMgr::model
