/*
 * Stores each report line as an object with a text and a colour in the list's data provider, and
 * turns such an object into a text field when a cell is filled. addReport and fillCell must
 * therefore use the same two keys.
 */
#include "battle/scene/report/WarReportList.h"

#include "display/text/TextField.h"
#include "display/utils/HAlign.h"
#include "display/utils/VAlign.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace scene::report {

using runtime::Value;

WarReportList::WarReportList(engine::display::DisplayObject* placeholder) : SimpleList(placeholder) { barGap = 0; }

// The grid fields are set before the base method runs, so that it works with this list's sizes.
void WarReportList::initGirdArgs() {
    _row = ROWS_CLOSED;
    _col = COLUMNS;
    _colSide = CELL_WIDTH;
    _rowSide = CELL_HEIGHT;
    _rowGap = ROW_GAP;
    SimpleList::initGirdArgs();
}

void WarReportList::addReport(const std::string& line, uint32_t color) {
    data()->addItem(Value::object({{KEY_CONTENT, Value(line)}, {KEY_COLOR, Value(color)}}));
}

WarReportList::DisplayObjectPtr WarReportList::fillCell(const Value& item) {
    auto field = std::make_shared<engine::text::TextField>(LINE_WIDTH, CELL_HEIGHT, item.get(KEY_CONTENT).toString(),
                                                           FONT, FONT_SIZE, item.get(KEY_COLOR).toUint());
    field->setHAlign(engine::utils::HAlign::LEFT);
    field->setVAlign(engine::utils::VAlign::CENTER);
    return field;
}

// Gives false while there is no scroll helper.
bool WarReportList::isButtom() { return scrollHelp() && scrollHelp()->isBottom(); }

}  // namespace scene::report
