#pragma once
// A button look of the style sheet: skins of the UI atlas and their nine-slice grid.
#include <memory>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"

namespace common::uiComponents::manager::style {

class ButtonStyle : public runtime::Object {
public:
    std::string name;
    std::string upSkin;
    std::string downSkin;
    std::string disabledSkin;
    runtime::Rectangle rect;
    // The styles named by the element, as the table held them when it was read.
    std::shared_ptr<runtime::Object> textFormat;
    std::shared_ptr<runtime::Object> filters;

    std::string className() const override { return "ButtonStyle"; }
};

}  // namespace common::uiComponents::manager::style
