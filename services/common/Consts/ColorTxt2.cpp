/*
 * Stacks styled runs as text fields, one under the other. The constructor copies place, size,
 * colour and width from a field it takes over and blanks it, and create() then adds the new object
 * to that field's parent. setTxtArr() rebuilds the children on each call, using the copied size
 * and colour where a run gives none.
 */
#include "services/common/Consts/ColorTxt2.h"

#include <cmath>

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Consts/Global.h"

namespace common::Consts {

std::shared_ptr<ColorTxt2> ColorTxt2::create(engine::text::TextField* field, double gap) {
    if (field && !field->parent()) throw runtime::ArgumentError("ColorTxt2: the text field to take over has no parent");
    auto txt = std::make_shared<ColorTxt2>(field, gap);
    if (field) field->parent()->addChild(txt);
    return txt;
}

ColorTxt2::ColorTxt2(engine::text::TextField* field, double gap) : _hightGap(gap) {
    if (!field) return;
    setX(field->x());
    setY(field->y());
    size = runtime::toInt32(field->fontSize());
    defColor = field->color();
    _maxWidth = field->width();
    field->setText("");
}

int32_t ColorTxt2::runSize(const runtime::Value& run, int32_t defaultSize) {
    // NaN fails the comparison too, so it also yields the default.
    double s = run.get("size").toNumber();
    return s > 0 ? runtime::toInt32(s) : defaultSize;
}

uint32_t ColorTxt2::runColor(const runtime::Value& run, double defaultColor) {
    runtime::Value color = run.get("color");
    double c = color.toNumber();
    // Since 0 counts as absent, a run can be black only when the default colour is.
    return runtime::toUint32(!color.isUndefined() && c != 0 && !std::isnan(c) ? c : defaultColor);
}

void ColorTxt2::setTxtArr(const runtime::Array& runs) {
    removeChildren(0, -1, false);
    double y = 0;
    for (const runtime::Value& r : runs) {
        // A skipped entry leaves no blank line, as y stays put.
        if (r.isNullish()) continue;
        auto field = std::make_shared<engine::text::TextField>(2000, 40, "", Global::NORMAL_FONT, runSize(r, size),
                                                               runtime::toUint32(defColor), true);
        field->setX(0);
        field->setY(y);
        field->setHAlign("left");
        field->setColor(runColor(r, defColor));
        field->setText(r.get("text").toString());
        addChild(field);
        // Measured while the field is still 2000 wide, before it is narrowed. A height of 20 with
        // a gap of 3 puts the next run 23 lower.
        runtime::Rectangle bounds = field->textBounds();
        field->setWidth(bounds.width + 20);
        y += bounds.height + _hightGap;
    }
}

}  // namespace common::Consts
