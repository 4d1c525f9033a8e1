#pragma once
// A tab-bar look of the style sheet: tab skins, their grid and the label's text style.
#include <memory>
#include <string>

#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Object.h"

namespace common::uiComponents::manager::style {

class TabBarStyle : public runtime::Object {
public:
    std::string name;
    std::string upSkin;
    std::string downSkin;
    std::string selectedUpSkin;
    runtime::Rectangle rect;
    std::shared_ptr<runtime::Object> textFormat;
    std::shared_ptr<runtime::Object> filters;

    std::string className() const override { return "TabBarStyle"; }
};

}  // namespace common::uiComponents::manager::style
