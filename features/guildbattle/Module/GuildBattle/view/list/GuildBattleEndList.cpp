/*
 * Sets up a vertically scrolling list and feeds its cells. fillCell() makes a new cell and
 * updateCell() refills an existing one; both unwrap the boxed row through rowOf().
 */
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleEndList.h"

#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleEndItem.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::GuildBattle::view::list {

using ::common::uiComponents::help::ScrollPanelHelp;

namespace {
// A value that holds no row pointer gives null, which the cell stores without writing any text.
std::shared_ptr<const GuildBattleEndRow> rowOf(const runtime::Value& item) {
    const auto* boxed = item.unbox<std::shared_ptr<const GuildBattleEndRow>>();
    return boxed ? *boxed : nullptr;
}
}  // namespace

GuildBattleEndList::GuildBattleEndList() {
    barGap = 10;
    if (auto* help = scrollHelp()) {
        help->setIsTween(true);
        help->direction = ScrollPanelHelp::VERTICAL;
    }
    pageSize = 8;
}

void GuildBattleEndList::initGirdArgs() {
    _rowGap = 0;
    _colGap = 0;
    _row = 5;
    _col = 1;
    _rowSide = 27;
    _colSide = 390;
    // Called last, so that the base works with the sizes set above.
    SimpleList::initGirdArgs();
}

GuildBattleEndList::DisplayObjectPtr GuildBattleEndList::fillCell(const runtime::Value& item) {
    return std::make_shared<GuildBattleEndItem>(rowOf(item));
}

void GuildBattleEndList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) {
    // A null cell, or one of another class, fails the cast and is left as it is.
    if (auto* row = dynamic_cast<GuildBattleEndItem*>(cell.get())) row->setInfo(rowOf(item));
}

}  // namespace Module::GuildBattle::view::list
