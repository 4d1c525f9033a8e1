/*
 * Creates a button's text field lazily: getters answer fixed values while there is none, and each
 * setter goes through make(), so styling a button before it has text is kept for later.
 */
#include "display/display/ButtonLabel.h"

#include "display/text/TextField.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "platform/runtime/lang/Convert.h"

namespace engine::display {

text::TextField& ButtonLabel::make() {
    if (!field) {
        // Takes whole numbers and no position; fit() sets the position and the exact size, such as
        // a width of 100.5.
        field = std::make_shared<text::TextField>(runtime::toInt32(bounds.width), runtime::toInt32(bounds.height), "");
        field->setVAlign(utils::VAlign::CENTER);
        field->setHAlign(utils::HAlign::CENTER);
        field->setTouchable(false);
        field->setAutoScale(true);
        field->setBatchable(batchable);
    }
    return *field;
}

void ButtonLabel::fit(const runtime::Rectangle& value) {
    // Stored first, because make() reads the bounds. Button passes these same bounds in, which
    // makes this a harmless self-assignment.
    bounds = value;
    auto& label = make();
    label.setX(value.x);
    label.setY(value.y);
    label.setWidth(value.width);
    label.setHeight(value.height);
}

std::string ButtonLabel::text() const { return field ? field->text() : std::string(); }

// These fallbacks have to match what a new TextField reports, or a value would jump once the label
// is made.
std::string ButtonLabel::fontName() const { return field ? field->fontName() : "Verdana"; }
void ButtonLabel::setFontName(const std::string& value) { make().setFontName(value); }

double ButtonLabel::fontSize() const { return field ? field->fontSize() : 12; }
void ButtonLabel::setFontSize(double value) { make().setFontSize(value); }

uint32_t ButtonLabel::fontColor() const { return field ? field->color() : 0; }
void ButtonLabel::setFontColor(uint32_t value) { make().setColor(value); }

bool ButtonLabel::fontBold() const { return field ? field->bold() : false; }
void ButtonLabel::setFontBold(bool value) { make().setBold(value); }

}  // namespace engine::display
