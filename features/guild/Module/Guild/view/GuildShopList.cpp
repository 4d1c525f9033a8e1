/*
 * Makes a GuildShowItem for each goods record and, when the list reuses a cell, passes it the new
 * record instead of building another.
 */
#include "features/guild/Module/Guild/view/GuildShopList.h"

#include "features/guild/Module/Guild/view/GuildShowItem.h"
#include "net/Socket/guildCmd/SCMD1151Info.h"

namespace Module::Guild::view {

GuildShopList::GuildShopList(engine::display::DisplayObject*)
    : LMList(ITEM_WIDTH, ITEM_HEIGHT, PAGE_SIZE, 0, 1, 1, ROW_SPACE, 0) {
    IsResetScrollPos = false;
}

GuildShopList::DisplayObjectPtr GuildShopList::fillCell(const runtime::Value& record) {
    return std::make_shared<GuildShowItem>(record.as<Socket::guildCmd::SCMD1151Info>());
}

void GuildShopList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& record) {
    // A cell of another type fails the cast and is left unchanged.
    if (auto* goods = dynamic_cast<GuildShowItem*>(cell.get()))
        goods->updateInfo(record.as<Socket::guildCmd::SCMD1151Info>());
}

}  // namespace Module::Guild::view
