/*
 * Adds check marks, the cover and the result clip to the item cells of the strengthening page. The
 * grid cell and the slot cell share this code and differ through the virtual hooks: isChosen
 * compares with StrongItems or StrongItem in TreasureMgr, so marks follow the model. PlayEffect
 * and OnCircleEffEnd keep at most one clip per cell.
 */
#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"

#include <algorithm>

#include "core/common/Display/EffectMovie.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/treasure/Module/treasure/treasureStrong/TBStrongItem.h"

namespace Module::treasure::treasureStrong {

using manager::TreasureMgr;

TStrongItem::~TStrongItem() { mEffectEnd.clear(); }

bool TStrongItem::isChosen(int32_t worldId) const {
    const auto& chosen = TreasureMgr::getInstance()->StrongItems;
    return std::find(chosen.begin(), chosen.end(), worldId) != chosen.end();
}

bool TBStrongItem::isChosen(int32_t worldId) const { return TreasureMgr::getInstance()->StrongItem == worldId; }

bool TStrongItem::ticked(const Module::Item::Record::ItemBase& item) const { return isChosen(item.world_id); }

bool TStrongItem::covered(const Module::Item::Record::ItemBase&, const Module::Item::Record::ItemCfg& cfg) const {
    // Grid cells are never covered by this rule; in a slot cell the cover is also what
    // TStrongView::touchEquip tests to refuse a tap.
    return masksNonTreasures() && cfg.type_1 != TYPE_TREASURE;
}

void TStrongItem::PlayEffect(int32_t kind) {
    // A clip still running is removed first, so a second result replaces it instead of stacking.
    OnCircleEffEnd();
    _CircleEff = std::make_shared<::common::Display::EffectMovie>("", 1);
    _CircleEff->setFrameRate(EFFECT_FRAME_RATE);
    addChild(_CircleEff);
    _CircleEff->IsCenterPivot = true;
    // Kind 1 is success, placed at 48, 43 in a grid cell and 40, 38 in a slot cell; other kinds
    // play the failure clip at one fixed offset.
    _CircleEff->setX(kind == 1 ? doneX() : -22);
    _CircleEff->setY(kind == 1 ? doneY() : -32);
    mEffectEnd += _CircleEff->addEventListener(::common::Display::EffectMovie::EVENT_COMPLETE,
                                               engine::events::EventListener([this] { OnCircleEffEnd(); }));
    _CircleEff->ResetAndPlay(kind == 1 ? EFFECT_DONE : EFFECT_FAILED, EFFECT_SECONDS, true, 1);
}

void TStrongItem::OnCircleEffEnd() {
    mEffectEnd.clear();
    // The member is emptied before the clip is disposed, so a repeated call finds nothing left to
    // do.
    if (auto gone = std::exchange(_CircleEff, nullptr)) {
        if (gone->parent() == this) removeChild(gone.get());
        gone->dispose();
    }
}

void TStrongItem::dispose() {
    OnCircleEffEnd();
    ModuleBaseView::dispose();
}

}  // namespace Module::treasure::treasureStrong
