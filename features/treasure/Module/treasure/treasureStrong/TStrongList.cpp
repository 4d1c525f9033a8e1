/*
 * Connects item records to the strengthening grid: items travel boxed, and each cell unboxes its
 * own on creation and on reuse.
 */
#include "features/treasure/Module/treasure/treasureStrong/TStrongList.h"

#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"

namespace Module::treasure::treasureStrong {

runtime::Value TStrongList::box(const Item& item) { return runtime::Value::box(item); }

// A value holding no item gives null, which TStrongView::clickCard ignores when it arrives with a
// tap.
TStrongList::Item TStrongList::unbox(const runtime::Value& data) {
    const Item* item = data.unbox<Item>();
    return item ? *item : nullptr;
}

TStrongList::DisplayObjectPtr TStrongList::fillCell(const runtime::Value& data) {
    return std::make_shared<TStrongItem>(unbox(data));
}

void TStrongList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // Reuse goes through setInfo, which gives the cell its new item.
    if (auto* cell = dynamic_cast<TStrongItem*>(renderer.get())) cell->setInfo(unbox(data));
}

}  // namespace Module::treasure::treasureStrong
