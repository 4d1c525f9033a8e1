/*
 * Fills a paged grid with head pictures: a fresh cell is a HeadIcon built from the entry's
 * texturePath, a later entry reaches it through setInfo, and a cell of another type is left alone.
 */
#include "features/settings/Module/setting/view/HeadList.h"

#include <memory>

#include "features/settings/Module/setting/view/HeadIcon.h"

namespace Module::setting::view {

HeadList::HeadList() : LMList(CELL_SIDE, CELL_SIDE, PAGE_SIZE, 0, COLUMNS, 1, GAP, GAP) {}

HeadList::DisplayObjectPtr HeadList::fillCell(const runtime::Value& entry) {
    return std::make_shared<HeadIcon>(entry.get("texturePath").toString());
}

void HeadList::updateCell(const DisplayObjectPtr& cell, const runtime::Value& entry) {
    if (auto* icon = dynamic_cast<HeadIcon*>(cell.get())) icon->setInfo(entry.get("texturePath").toString());
}

}  // namespace Module::setting::view
