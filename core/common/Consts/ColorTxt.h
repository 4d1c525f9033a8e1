#pragma once
// A line of text in several colours and sizes, laid out left to right one text
// field per run and wrapped at a maximum width. Texts carry style marks between
// "#": a decimal size, "x" and six hex digits ("24xff0000#" makes the run before
// it red at size 24; a mark first in the text sets the default style).
//
// Runs are open objects {text, color, size}; a colour of 0 or a size of 0 or
// less means the default. It usually replaces a text field of a window's layout:
// create(field) copies the field's place, size and colour, blanks it and joins
// its parent.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Value.h"

namespace engine::text {
class TextField;
}

namespace common::Consts {

class ColorTxt : public engine::display::Sprite {
public:
    // The glyph measured to find how many characters fit.
    static constexpr const char* MEASURE_CHAR = "哈";
    // Boxes this wide or wider are not measured: a run breaks after MAX_RUN_CHARS.
    static constexpr double UNMEASURED_WIDTH = 640;
    static constexpr int32_t MAX_RUN_CHARS = 800;
    static constexpr int32_t MAX_MEASURED_CHARS = 200;

    struct Mark {
        double color = 0;
        int32_t size = 0;
    };

    // Takes over `field` (may be null) and joins its parent, which must exist
    // (ArgumentError otherwise, before the field is touched).
    static std::shared_ptr<ColorTxt> create(engine::text::TextField* field = nullptr, double gap = 3);
    // What create() does, except joining the parent.
    explicit ColorTxt(engine::text::TextField* field = nullptr, double gap = 3);

    std::string className() const override { return "ColorTxt"; }
    void dispose() override;

    // Parses the marks (after restoring the default style) and lays the runs out. A
    // text without marks of as many characters as the plain one shown takes its place
    // in the field shown (a countdown's next second builds nothing).
    void setTxt(const std::string& text);
    // Lays runs out; a run that wraps keeps in its record the part that went on.
    void setTxtArr(const runtime::Array& runs);
    // The style of a mark, or nothing when the part is text.
    static std::optional<Mark> Strfilter(const std::string& part);

    const std::string& fontName() const { return _fontName; }
    void setFontName(const std::string& value) { _fontName = value; }

    int32_t size = 18;
    double defColor = 0xffffff;
    double _oldColor = 0xffffff;
    int32_t _oldSize = 18;
    // After a layout: the right edge of the widest line, and the number of lines.
    double _width = 0;
    double _maxWidth = 1000;
    double _hightGap = 3;
    int32_t _row = 1;
    std::string _fontName;

private:
    int32_t fitCount(engine::text::TextField& probe, double x) const;
    bool replacePlainRun(const std::string& text);
    double spaceBeyondBounds(engine::text::TextField& run, const std::string& text);

    // Characters of the plain text shown in one field, unwrapped; 0 for any other layout.
    size_t mPlainChars = 0;
    // The font and default style it was laid out in.
    std::string mPlainFont;
    int32_t mPlainSize = 0;
    double mPlainColor = 0;
    std::shared_ptr<engine::text::TextField> mProbe;
    std::string mProbeText;
};

}  // namespace common::Consts
