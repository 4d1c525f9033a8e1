#pragma once
// The label of a button, made on first use over the button's text bounds; until
// then the font getters answer the defaults a new label would have. Shared by the
// engine's button and the UI library's buttons.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/geom/Rectangle.h"

namespace engine::text {
class TextField;
}

namespace engine::display {

struct ButtonLabel {
    std::shared_ptr<text::TextField> field;  // null until needed
    runtime::Rectangle bounds;
    bool batchable = true;

    // The label, made (centred, not touchable, scaled to fit, bounds' size) if missing.
    text::TextField& make();
    // New bounds, with the label made and laid over them.
    void fit(const runtime::Rectangle& value);

    std::string text() const;
    std::string fontName() const;
    void setFontName(const std::string& value);
    double fontSize() const;
    void setFontSize(double value);
    uint32_t fontColor() const;
    void setFontColor(uint32_t value);
    bool fontBold() const;
    void setFontBold(bool value);
};

}  // namespace engine::display
