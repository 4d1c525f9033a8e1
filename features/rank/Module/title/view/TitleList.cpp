/*
 * Sets up the grid and scrolling for the holder rows and makes or refills a TitleItem for each
 * record the base list hands over.
 */
#include "features/rank/Module/title/view/TitleList.h"

#include "features/rank/Module/title/view/TitleItem.h"
#include "net/Socket/title/SCMD4803Info.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::title::view {

void TitleList::initGirdArgs() {
    // The base sets its values first; the ones below then replace them. Six rows of 95 make a
    // visible height of 570.
    SimpleList::initGirdArgs();
    barGap = BAR_GAP;
    _row = ROWS;
    _col = 1;
    _rowSide = ROW_HEIGHT;
    _colSide = ROW_WIDTH;
    _rowGap = 0;
    _colGap = 0;
}

void TitleList::created() {
    SimpleList::created();
    if (auto* help = scrollHelp()) {
        help->setIsTween(true);
        help->direction = ::common::uiComponents::help::ScrollPanelHelp::VERTICAL;
    }
}

TitleList::DisplayObjectPtr TitleList::fillCell(const runtime::Value& holder) {
    return std::make_shared<TitleItem>(holder.as<Socket::title::SCMD4803Info>());
}

void TitleList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& holder) {
    // An existing row is given the next record instead of being rebuilt, so TitleItem::setInfo has
    // to replace everything the row showed before.
    if (auto* row = dynamic_cast<TitleItem*>(cell.get())) row->setInfo(holder.as<Socket::title::SCMD4803Info>());
}

}  // namespace Module::title::view
