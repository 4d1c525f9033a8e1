#pragma once
// A text style of the style sheet: the runtime's text format with the colour kept
// as the sheet's text ("0x...").
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Object.h"

namespace common::uiComponents::manager::style {

class TextFormatStyle : public runtime::Object {
public:
    std::string font = "Verdana";
    int32_t size = 12;
    std::string color = "0x000000";
    std::string align = "left";
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int32_t leading = 0;
    int32_t indent = 0;
    int32_t leftMargin = 0;
    int32_t rightMargin = 0;
    std::string target;
    std::string url;

    std::string className() const override { return "TextFormat"; }
};

}  // namespace common::uiComponents::manager::style
