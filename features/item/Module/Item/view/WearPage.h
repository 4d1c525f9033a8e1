#pragma once
// A page that dresses the hero of its strip: the hero's worn slots and the grid
// of what may be worn. It listens to the bag and the heroes while shown (from
// the pool, and again when shown without leaving it); a changed bag redraws the
// slots and then the grid, a changed hero the strip and then the hero.
#include <cstdint>

#include "features/item/Module/Item/view/HeroStripPage.h"

namespace Module::Item::view {

class WearPage : public HeroStripPage {
public:
    // The strip's heroes (the pick kept while its hero is there) and the strip.
    virtual void checkMer() = 0;
    virtual void updateMerList() = 0;
    // The chosen hero's details.
    virtual void updateMerc() = 0;
    // The grid, and the hero's worn slots.
    virtual void updateList() = 0;
    virtual void updateEquip() = 0;

    void onActive() override;
    void onDeactive() override;

    // The world id of the item whose details show, and the shown hero's id (0: none).
    int32_t ITEM_ID = 0;
    int32_t MER_ID = 0;

protected:
    // The cell of `list` that shows the item `worldId`, if any.
    template <class Cell, class List>
    static Cell* cellShowing(List& list, int32_t worldId) {
        for (const auto& each : list.getCells()) {
            auto* cell = dynamic_cast<Cell*>(each.get());
            if (cell && cell->vo() && cell->vo()->world_id == worldId) return cell;
        }
        return nullptr;
    }
    // Marks `item` chosen on this page's screen, then redraws the grid and the slots.
    void choose(const Item& item);
    // Where the page keeps its chosen item (the emblem store's mark per screen).
    virtual void markChosen(int32_t /*worldId*/) {}
    // Wears the shown item on the shown hero, or takes it off the hero wearing it;
    // false when there is no such item or hero.
    bool wearOrTakeOff();
    // Stops listening and touching and disposes the slot cells; the page's dispose goes on.
    template <class Cells>
    void disposeSlots(Cells& cells) {
        removeEvent();
        mTouches.clear();
        for (auto& cell : cells)
            if (cell) cell->dispose();
    }
    // Listens to the bag and the heroes, unless it listens already.
    virtual void addEvent();
    void removeEvent() { mBus.clear(); }
    void onBagChange() override;
    void onHeroChange() override;
    // A built page's strip, grid, hero and slots anew; false when the page is not built.
    bool redrawBuilt();
};

}  // namespace Module::Item::view
