#pragma once
// A slot cell of the treasure strengthening page: one of the four treasures the
// hero wears (the empty-slot picture for none), the check mark on the treasure
// being raised, a red cover over anything that is not a treasure.
#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"

namespace Module::treasure::treasureStrong {

class TBStrongItem : public TStrongItem {
public:
    explicit TBStrongItem(Item vo = nullptr) : TStrongItem(std::move(vo)) {}
    std::string className() const override { return "TBStrongItem"; }

protected:
    bool isChosen(int32_t worldId) const override;
    bool masksNonTreasures() const override { return true; }
    double doneX() const override { return 40; }
    double doneY() const override { return 38; }
};

}  // namespace Module::treasure::treasureStrong
