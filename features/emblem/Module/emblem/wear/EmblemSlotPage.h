#pragma once
// What the strengthen, advance and star pages share: a hero strip of one picker
// purpose (its first pick kept while the hero is there, else the list's first),
// the chosen hero's three worn emblems as cells, the emblem chosen among them
// (one EmblemMgr field a page, kept among the worn ones), and the bag and pool
// listening. A page builds its own panel and says what a changed bag redraws.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/view/HeroStripPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display

namespace Module::emblem::wear {

class EmblemItem;
class EmblemMerList;

class EmblemSlotPage : public Module::Item::view::HeroStripPage {
public:
    ~EmblemSlotPage() override;

    void updateAll() override;
    void checkFirstMer();
    void updateMerList();
    void updateEquips();
    virtual void updateEquipInfo() = 0;
    void touchMer(const Merc& merc);
    void touchEquip(int32_t slot);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    // The screen number the cells mark their emblem under.
    int32_t mode = 0;
    EmblemItem* cell(int32_t slot) const;
    EmblemMerList* merList() const { return _merList.get(); }

protected:
    EmblemSlotPage(int32_t key, int32_t mode);

    // The page's chosen emblem (world id) in EmblemMgr.
    virtual int32_t& chosenEmblem() const = 0;
    // A changed bag: by default the cells and the chosen emblem's panel.
    virtual void onItemChange();
    // Listeners of the page's own beyond the bag's.
    virtual void addPageEvents() {}

    // The three cells in a row; blank ones start empty.
    void buildCells(engine::display::DisplayObjectContainer& parent, double x, double step, double y, bool blank);
    void buildMerList(double x, double y);
    // The attack, defence and health icons of the two columns.
    void findKindIcons();
    // Shows the two icons of an emblem kind (1 attack, 2 defence, 3 health), hides the others.
    void showKindIcons(int32_t kind);
    // The cell that shows this emblem, if any.
    EmblemItem* cellOf(int32_t worldId) const;
    // Remembers an asked-for rise by what `measure` reads of the emblem now.
    void rememberAsk(int32_t worldId, int32_t measure) { mAsked.emplace(worldId, measure); }
    // Shows the success words (`textId`) on the cells whose emblem `measure`
    // now reads higher than when asked; a vanished emblem is forgotten.
    void showRisen(const std::function<int32_t(const Module::Item::Record::ItemBase&)>& measure, int32_t textId);

    std::array<std::shared_ptr<EmblemItem>, 4> _equipArr{};
    std::shared_ptr<EmblemMerList> _merList;

private:
    void addEvent();
    void removeEvent();

    std::array<engine::display::DisplayObject*, 6> mIcons{};
    // World id to what the page measured of it when its rise was asked for.
    std::map<int32_t, int32_t> mAsked;
};

}  // namespace Module::emblem::wear
