#pragma once
// A background look of the style sheet: a skin of the UI atlas and its grid.
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"

namespace common::uiComponents::manager::style {

class CanvasStyle : public runtime::Object {
public:
    std::string name;
    std::string skin;
    runtime::Rectangle rect;

    std::string className() const override { return "CanvasStyle"; }
};

}  // namespace common::uiComponents::manager::style
