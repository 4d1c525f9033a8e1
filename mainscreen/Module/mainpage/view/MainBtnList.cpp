/*
 * Lays out the home page's buttons in a grid, making a MainBtn for a new cell and handing an
 * existing one its next record through setInfo.
 */
#include "mainscreen/Module/mainpage/view/MainBtnList.h"

#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::mainpage::view {

MainBtnList::MainBtnList(engine::display::DisplayObject* container) : SimpleList(container) {
    pageSize = 12;
    barGap = 10;
    setIsShowScrollBar(false);
    if (scrollHelp()) scrollHelp()->setIsTween(true);
}

void MainBtnList::initGirdArgs() {
    _colGap = -3;
    _rowGap = 15;
    _row = 2;
    _col = 4;
    _rowSide = 135;
    _colSide = 130;
    // Called after the fields are set, so that the base class works with this grid's values.
    SimpleList::initGirdArgs();
}

MainBtnList::DisplayObjectPtr MainBtnList::fillCell(const runtime::Value& record) {
    return std::make_shared<MainBtn>(record);
}

void MainBtnList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    if (auto* button = dynamic_cast<MainBtn*>(cell.get())) button->setInfo(record);
}

}  // namespace Module::mainpage::view
