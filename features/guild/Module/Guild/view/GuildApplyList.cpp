/*
 * Sets the grid's measures and supplies its cells: fillCell makes a row for a guild record, and
 * updateCell puts another record into an existing row.
 */
#include "features/guild/Module/Guild/view/GuildApplyList.h"

#include "features/guild/Module/Guild/view/GuildApplyItem.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"

namespace Module::Guild::view {

void GuildApplyList::initGirdArgs() {
    _col = 1;
    _row = ROWS;
    _rowSide = ROW_HEIGHT;
    _colSide = ROW_WIDTH;
    _rowGap = ROW_GAP;
    _colGap = 0;
    // The base runs after the measures are set, so that it finds this list's values.
    SimpleList::initGirdArgs();
}

GuildApplyList::DisplayObjectPtr GuildApplyList::fillCell(const runtime::Value& record) {
    return std::make_shared<GuildApplyItem>(record.as<Socket::guildCmd::SCMD1120Info>());
}

void GuildApplyList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    // A cell of another type is passed over.
    if (auto* row = dynamic_cast<GuildApplyItem*>(cell.get()))
        row->setScmd1120Info(record.as<Socket::guildCmd::SCMD1120Info>());
}

}  // namespace Module::Guild::view
