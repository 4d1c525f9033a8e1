/*
 * Sets up a horizontally sliding, tweened list without a scroll bar whose grid is a single cell of
 * 640 by 679. The items are finished display objects, so fillCell hands the item itself back as
 * the cell, and null for an object of another type.
 */
#include "login/GameBase/Login/view/SelectRolePicList.h"

#include "display/display/DisplayObject.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace GameBase::Login::view {

SelectRolePicList::SelectRolePicList(engine::display::DisplayObject* placeholder) : SimpleList(placeholder) {
    barGap = 10;
    setIsShowScrollBar(false);
    if (auto* help = scrollHelp()) {
        help->direction = common::uiComponents::help::ScrollPanelHelp::HORIZONTAL;
        help->setIsTween(true);
    }
}

void SelectRolePicList::initGirdArgs() {
    SimpleList::initGirdArgs();
    _col = 1;
    _row = 1;
    _colSide = 640;
    _rowSide = 679;
    _colGap = 0;
    _rowGap = 5;
}

SelectRolePicList::DisplayObjectPtr SelectRolePicList::fillCell(const runtime::Value& item) {
    return std::dynamic_pointer_cast<engine::display::DisplayObject>(item.getObject());
}

}  // namespace GameBase::Login::view
