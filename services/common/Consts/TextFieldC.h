#pragma once
// A text field that remembers the font size it was given, so that switching to
// the system font can shrink it (by four points, never below two) and switching
// back restores it.
#include <cstdint>
#include <string>

#include "display/text/TextField.h"

namespace common::Consts {

class TextFieldC : public engine::text::TextField {
public:
    TextFieldC(int32_t width, int32_t height, const std::string& text, const std::string& fontName = "Verdana",
               double fontSize = 12, uint32_t color = 0, bool bold = false);

    double oriFontSize = 0;

    void setFontSize(double value) override;
    void setFontName(const std::string& value) override;
};

}  // namespace common::Consts
