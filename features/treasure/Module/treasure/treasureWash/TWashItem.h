#pragma once
// A slot cell of the treasure washing page: one of the four treasures the hero
// wears (the empty-slot picture for none) with its level, the check mark on the
// treasure chosen for washing (the emblem model's choice of screen `mode`) and
// the result clip.
#include <cstdint>

#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"

namespace Module::treasure::treasureWash {

class TWashItem : public treasureStrong::TStrongItem {
public:
    explicit TWashItem(Item vo = nullptr) : TStrongItem(std::move(vo)) {}
    std::string className() const override { return "TWashItem"; }

    // The screen number whose choice the check mark shows.
    int32_t mode = 0;

protected:
    bool isChosen(int32_t worldId) const override;
    double doneX() const override { return 40; }
    double doneY() const override { return 38; }
};

}  // namespace Module::treasure::treasureWash
