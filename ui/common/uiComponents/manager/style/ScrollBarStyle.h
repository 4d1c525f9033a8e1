#pragma once
// A scroll-bar look of the style sheet: track and thumb skins with their grids.
#include <cstdint>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"

namespace common::uiComponents::manager::style {

class ScrollBarStyle : public runtime::Object {
public:
    std::string name;
    std::string trackUpSkin;
    std::string thumbUpSkin;
    int32_t paddingLeft = 0;
    runtime::Rectangle trackRect;
    runtime::Rectangle thumbRect;

    std::string className() const override { return "ScrollBarStyle"; }
};

}  // namespace common::uiComponents::manager::style
