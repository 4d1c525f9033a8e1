/*
 * Turns the boxed award entries of the list's data into LingQuCell rows. A new row and a reused
 * one both get their entry through setData, so they draw alike.
 */
#include "features/welfare/Module/InviteSystem/View/LingQuList.h"

#include "features/welfare/Module/InviteSystem/View/LingQuCell.h"
#include "net/Socket/loginCmd/SCMDAwardVo.h"

namespace Module::InviteSystem::View {

namespace {
// An item that holds some other type unboxes to null and becomes a null entry, which the cell
// shows as an empty row.
std::shared_ptr<Socket::loginCmd::SCMDAwardVo> entryOf(const runtime::Value& item) {
    const auto* boxed = item.unbox<std::shared_ptr<Socket::loginCmd::SCMDAwardVo>>();
    return boxed ? *boxed : nullptr;
}
}  // namespace

LingQuList::LingQuList(engine::display::DisplayObject* list) : SimpleList(list) {}

void LingQuList::initGirdArgs() {
    SimpleList::initGirdArgs();
    // Set after the base call so that these values are the ones that stand. Four rows of 110 with
    // three gaps of 8 make 464 in height.
    _col = 1;
    _row = 4;
    pageSize = 4;
    _colSide = 530;
    _rowSide = 110;
    _rowGap = 8;
    _colGap = 0;
    barGap = 8;
}

LingQuList::DisplayObjectPtr LingQuList::fillCell(const runtime::Value& item) {
    auto cell = std::make_shared<LingQuCell>();
    cell->setData(entryOf(item));
    return cell;
}

void LingQuList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& item) {
    if (auto* row = dynamic_cast<LingQuCell*>(cell.get())) row->setData(entryOf(item));
}

}  // namespace Module::InviteSystem::View
