/*
 * Builds a text format from a font object or the name of a registered font, and refuses to build
 * one without a font.
 */
#include "textinput/text/BitmapFontTextFormat.h"

#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Error.h"

namespace textinput::text {

namespace {
// A string is looked up by name; other values must hold a bitmap font themselves.
std::shared_ptr<engine::text::BitmapFont> fontOf(const runtime::Value& font) {
    std::shared_ptr<engine::text::BitmapFont> found;
    if (const std::string* name = font.getString())
        found = engine::text::TextField::getBitmapFont(*name);
    else
        found = font.as<engine::text::BitmapFont>();
    if (!found) throw runtime::ArgumentError(BitmapFontTextFormat::FONT_ERROR);
    return found;
}
}  // namespace

BitmapFontTextFormat::BitmapFontTextFormat(const runtime::Value& font, double size, uint32_t color, std::string align)
    : BitmapFontTextFormat(fontOf(font), size, color, std::move(align)) {}

BitmapFontTextFormat::BitmapFontTextFormat(std::shared_ptr<engine::text::BitmapFont> font, double size, uint32_t color,
                                           std::string align)
    : font(std::move(font)), color(color), size(size), align(std::move(align)) {
    // The member is tested because the parameter of the same name has been moved from.
    if (!this->font) throw runtime::ArgumentError(FONT_ERROR);
}

std::string BitmapFontTextFormat::fontName() const { return font ? font->name() : ""; }

// NaN marks an unset size. A size of 24 on a font of size 16 gives 1.5.
double BitmapFontTextFormat::scale() const { return std::isnan(size) || !font ? 1.0 : size / font->size(); }

}  // namespace textinput::text
