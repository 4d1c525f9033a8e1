/*
 * Makes and refills the list's cells, both through entryOf and the cell's setInfo, so a new and a
 * reused row look alike.
 */
#include "features/codex/Module/tujian3/view/Tujian3List.h"

#include "features/codex/Module/tujian3/view/Tujian3Item.h"

namespace Module::tujian3::view {

namespace {

// Gives an empty entry when the value does not unbox to an Entry; otherwise returns a copy.
std::optional<Tujian3List::Entry> entryOf(const runtime::Value& data) {
    const auto* entry = data.unbox<Tujian3List::Entry>();
    if (!entry) return std::nullopt;
    return *entry;
}

}  // namespace

Tujian3List::DisplayObjectPtr Tujian3List::fillCell(const runtime::Value& data) {
    auto row = std::make_shared<Tujian3Item>();
    row->setInfo(entryOf(data));
    return row;
}

void Tujian3List::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<Tujian3Item*>(renderer.get())) row->setInfo(entryOf(data));
}

}  // namespace Module::tujian3::view
