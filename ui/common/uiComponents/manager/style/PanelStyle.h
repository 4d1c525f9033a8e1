#pragma once
// A panel look of the style sheet: background skin and grid, close-button skins, title.
#include <cstdint>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"

namespace common::uiComponents::manager::style {

class PanelStyle : public runtime::Object {
public:
    std::string name;
    std::string closeUpSkin;
    std::string closeDownSkin;
    std::string closeDisabledSkin;
    std::string skin;
    runtime::Rectangle rect;
    int32_t titleHeight = 0;
    int32_t titleStyle = 0;

    std::string className() const override { return "PanelStyle"; }
};

}  // namespace common::uiComponents::manager::style
