#pragma once
// A cell of the treasure strengthening grid: icon on its quality frame, the
// level ("Lv." for gear, "+" and the star for a treasure), the "new" mark, the
// check mark on the items chosen to be consumed, and the result clip.
// TBStrongItem, the slot cell, is its twin.
#include <cstdint>
#include <memory>
#include <string>

#include "features/item/Module/Item/view/ItemCell.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}

namespace Module::treasure::treasureStrong {

class TStrongItem : public Module::Item::view::ItemCell {
public:
    static constexpr const char* EFFECT_DONE = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr const char* EFFECT_FAILED = "Assets/Ui/emblem/effect/sb.atf";
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr int32_t TYPE_TREASURE = 8;
    static constexpr double EFFECT_SECONDS = 0.5;

    explicit TStrongItem(Item vo = nullptr) : ItemCell(std::move(vo)) { setUiRPath(LAYOUT); }
    ~TStrongItem() override;
    std::string className() const override { return "TStrongItem"; }

    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();
    void dispose() override;
    bool checked() const { return tickShown(); }
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _CircleEff; }

protected:
    // Whether the check mark belongs on this item.
    virtual bool isChosen(int32_t worldId) const;
    // Slot cells cover what is not a treasure.
    virtual bool masksNonTreasures() const { return false; }
    virtual double doneX() const { return 48; }
    virtual double doneY() const { return 43; }
    bool ticked(const Module::Item::Record::ItemBase& item) const override;
    bool covered(const Module::Item::Record::ItemBase& item, const Module::Item::Record::ItemCfg& cfg) const override;

private:
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::treasure::treasureStrong
