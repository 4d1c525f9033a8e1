/*
 * Lets a list of untyped values carry gems: box and unbox convert between shared gem pointers and
 * list values, and the two cell methods unbox before building or refilling a GemItem.
 */
#include "features/gem/Module/gem/view/GemList.h"

#include "features/gem/Module/gem/view/GemItem.h"
#include "features/item/Module/Item/Record/ItemBase.h"

namespace Module::gem::view {

runtime::Value GemList::box(const Item& item) { return runtime::Value::box(item); }

GemList::Item GemList::unbox(const runtime::Value& data) {
    // A value that holds no gem pointer gives null, which the cell shows as a placeholder.
    const Item* item = data.unbox<Item>();
    return item ? *item : nullptr;
}

GemList::DisplayObjectPtr GemList::fillCell(const runtime::Value& data) {
    return std::make_shared<GemItem>(unbox(data));
}

void GemList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<GemItem*>(renderer.get())) cell->setInfo(unbox(data));
}

}  // namespace Module::gem::view
