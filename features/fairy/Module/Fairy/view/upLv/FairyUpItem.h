#pragma once
// One food cell of the level-up page: the owned-fairy cell whose tick is the
// fairy being among the fairies to be eaten.
#include <string>

#include "features/fairy/Module/Fairy/view/FairyItem.h"

namespace Module::Fairy::view::upLv {

class FairyUpItem : public FairyItem {
public:
    using FairyItem::FairyItem;
    std::string className() const override { return "FairyUpItem"; }

    // The fairy is to be eaten (never for a world id below 1).
    bool checked() const override;
    bool ticked() const { return checked(); }
};

}  // namespace Module::Fairy::view::upLv
