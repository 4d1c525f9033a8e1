/*
 * A plain value describing how text looks, with the strings for its alignment and for a field's
 * auto-size mode. A TextField keeps two copies, one that newly set text takes and one for the text
 * present now.
 */
#pragma once
#include <cstdint>
#include <string>

namespace runtime {

// The runtime's text format for native text (device fonts).
struct TextFormat {
    std::string font = "Times New Roman";
    double size = 12;  // pixels
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string align = "left";  // "left", "center", "right", "justify"
    bool kerning = false;
    double leading = 0;

    TextFormat() = default;
    // Kerning and leading are not parameters: they keep their initial false and 0 until set on the
    // object.
    TextFormat(std::string font_, double size_, uint32_t color_ = 0, bool bold_ = false, bool italic_ = false,
               bool underline_ = false, std::string align_ = "left")
        : font(std::move(font_)), size(size_), color(color_), bold(bold_), italic(italic_), underline(underline_),
          align(std::move(align_)) {}
};

namespace TextFormatAlign {
constexpr const char* LEFT = "left";
constexpr const char* CENTER = "center";
constexpr const char* RIGHT = "right";
constexpr const char* JUSTIFY = "justify";
}  // namespace TextFormatAlign

namespace TextFieldAutoSize {
// The mode a new TextField starts in.
constexpr const char* NONE = "none";
constexpr const char* LEFT = "left";
constexpr const char* CENTER = "center";
constexpr const char* RIGHT = "right";
}  // namespace TextFieldAutoSize

}  // namespace runtime
