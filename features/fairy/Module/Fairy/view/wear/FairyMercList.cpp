/*
 * Gives the emblem strip it inherits from the fairy pages' column gap and the EmblemMer cell
 * layout.
 */
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"

#include "features/emblem/Module/emblem/wear/EmblemMer.h"

namespace Module::Fairy::view::wear {

FairyMercList::FairyMercList(engine::display::DisplayObject* container) : EmblemMerList(container, COLUMN_GAP) {
    cellLayoutPath = Module::emblem::wear::EmblemMer::LAYOUT;
}

}  // namespace Module::Fairy::view::wear
