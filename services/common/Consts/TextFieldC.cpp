/*
 * Keeps two sizes apart: oriFontSize holds the size last requested, while the base field holds the
 * size in effect. Each change of font name derives the effective size from the requested one, so
 * repeated switches do not shrink the text further.
 */
#include "services/common/Consts/TextFieldC.h"

#include <algorithm>

#include "services/common/Consts/Global.h"

namespace common::Consts {

TextFieldC::TextFieldC(int32_t width, int32_t height, const std::string& text, const std::string& fontName,
                       double fontSize, uint32_t color, bool bold)
    : engine::text::TextField(width, height, text, fontName, fontSize, color, bold), oriFontSize(fontSize) {
    // The base constructor could not reach this class's setter.
    setFontName(fontName);
}

void TextFieldC::setFontSize(double value) {
    oriFontSize = value;
    engine::text::TextField::setFontSize(value);
}

void TextFieldC::setFontName(const std::string& value) {
    engine::text::TextField::setFontName(value);
    // A requested 12 becomes 8 in the special font; a requested 5 would give 1 and is raised to 2.
    // The base setter is called below because this class's own would store the reduced size in
    // oriFontSize.
    double size = value == Global::SPECIAL_FONT ? std::max(2.0, oriFontSize + Global::OFFSET_SIZE) : oriFontSize;
    engine::text::TextField::setFontSize(size);
}

}  // namespace common::Consts
