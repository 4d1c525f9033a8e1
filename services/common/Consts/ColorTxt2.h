#pragma once
// Ready-made runs {text, color, size}, each on a line of its own, without
// wrapping. Like ColorTxt it may take over a text field of a window's layout.
#include <cstdint>
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "platform/runtime/lang/Value.h"

namespace engine::text {
class TextField;
}

namespace common::Consts {

class ColorTxt2 : public engine::display::Sprite {
public:
    // Takes over `field` (may be null) and joins its parent, which must exist
    // (ArgumentError otherwise, before the field is touched).
    static std::shared_ptr<ColorTxt2> create(engine::text::TextField* field = nullptr, double gap = 3);
    explicit ColorTxt2(engine::text::TextField* field = nullptr, double gap = 3);

    std::string className() const override { return "ColorTxt2"; }

    void setTxtArr(const runtime::Array& runs);

    // A run's size (integer part) when above 0, else `defaultSize`; shared with ColorTxt.
    static int32_t runSize(const runtime::Value& run, int32_t defaultSize);
    // A run's colour when present and not 0, else `defaultColor`; shared with ColorTxt.
    static uint32_t runColor(const runtime::Value& run, double defaultColor);

    int32_t size = 18;
    double defColor = 0xffffff;
    double _width = 0;
    double _maxWidth = 1000;  // kept from the field, not used in layout
    double _hightGap = 3;
};

}  // namespace common::Consts
