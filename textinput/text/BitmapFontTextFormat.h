#pragma once
// The look of bitmap-font text: font, tint, size, letter spacing, alignment and kerning.
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/runtime/lang/Object.h"
#include "platform/runtime/lang/Value.h"

namespace engine::text {
class BitmapFont;
}

namespace textinput::text {

class BitmapFontTextFormat : public runtime::Object {
public:
    static constexpr const char* FONT_ERROR =
        "BitmapFontTextFormat font must be a BitmapFont instance or a String representing the name of a registered "
        "bitmap font.";

    // `font` is a bitmap font, or the name of one registered with the engine's text field.
    explicit BitmapFontTextFormat(const runtime::Value& font, double size = std::numeric_limits<double>::quiet_NaN(),
                                  uint32_t color = 0xFFFFFF, std::string align = "left");
    BitmapFontTextFormat(std::shared_ptr<engine::text::BitmapFont> font,
                         double size = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0xFFFFFF,
                         std::string align = "left");

    // The font's name, or "" without a font.
    std::string fontName() const;
    // The wanted size over the font's own size (1 when no size is set).
    double scale() const;

    std::shared_ptr<engine::text::BitmapFont> font;
    uint32_t color;
    double size;
    double letterSpacing = 0;
    std::string align;
    bool isKerningEnabled = true;

    std::string className() const override { return "BitmapFontTextFormat"; }
};

}  // namespace textinput::text
