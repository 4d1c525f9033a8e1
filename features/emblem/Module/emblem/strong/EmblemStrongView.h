#pragma once
// The emblem strengthening page (window key 92): a hero strip, the chosen
// hero's three worn emblems, the chosen emblem's attribute now and after one
// step, the step's gold (less while the strengthening offer runs) and the level
// limit, the strengthen button, and the set-bonus tiers line-up 1's emblems
// reach, whose tip the tier buttons open. The success shows when the bag
// reports the emblem's raised level.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemSlotPage.h"

namespace common::uiComponents {
class BitmapEx;
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemBase;
}

namespace Module::emblem::strong {

class EmblemStrongView : public wear::EmblemSlotPage {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_qh.ui";
    static constexpr int32_t MERC_SELECT_EMBLEM_STRONG = 13;
    static constexpr int32_t ACTIVITY_STRONG_DISCOUNT = 58;
    static constexpr double DISCOUNT = 0.8;
    // No emblem rises past this level, whatever its star allows.
    static constexpr int32_t TOP_LEVEL = 300;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr const char* EVENT_SHOW_CONTENT_LIANJI = "evt_show_content_49";
    static constexpr const char* ATLAS = "main";
    // Texts: the limit line (below, at the cap with and without a next star),
    // refusals (capped, no emblem, top level), the gold question and its YES
    // caption, the success words, the cost caption and the button.
    static constexpr int32_t TEXT_LIMIT = 759, TEXT_CAP_NEXT_STAR = 760, TEXT_CAP_TOP_STAR = 761;
    static constexpr int32_t TEXT_CAPPED = 762, TEXT_NO_EMBLEM = 764, TEXT_TOP_LEVEL = 1601;
    static constexpr int32_t TEXT_NO_GOLD = 1202, TEXT_NO_GOLD_YES = 1203, TEXT_DONE = 1205;
    static constexpr int32_t TEXT_COST_CAPTION = 1512, TEXT_BUTTON = 1513;

    EmblemStrongView();
    std::string className() const override { return "EmblemStrongView"; }

    void updateAll() override;
    void updateEquipInfo() override;
    void updateEmbleActivate();
    void touch_qh_btn();
    void back106(::common::uiComponents::CloseEvent* event);
    void showCurrentActiveHandler();
    void showNextActiveHandler();

    // The gold of the chosen emblem's next step, with the offer's discount.
    int32_t stepCost(const Module::Item::Record::ItemBase& item) const;

    // The reached tier's button and the next tier's.
    engine::display::DisplayObject* currentTierButton() const { return _btnEmblemCur; }
    engine::display::DisplayObject* nextTierButton() const { return _btnEmblemNext; }
    // The strengthening button.
    ::common::uiComponents::Scale9Button* strongButton() const { return _btn; }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return MERC_SELECT_EMBLEM_STRONG; }
    int32_t& chosenEmblem() const override;
    void onItemChange() override;
    void addPageEvents() override;

private:
    engine::text::TextField *_name1 = nullptr, *_name2 = nullptr, *_lv1 = nullptr, *_lv2 = nullptr;
    engine::text::TextField *_value1 = nullptr, *_value2 = nullptr, *_cost = nullptr, *_needLv = nullptr;
    ::common::uiComponents::Scale9Button* _btn = nullptr;
    engine::display::DisplayObject* _discountBm = nullptr;
    engine::display::DisplayObject *_btnEmblemCur = nullptr, *_btnEmblemNext = nullptr;
    engine::text::TextField *_txtEmblemCurLevel = nullptr, *_txtEmblemCurDesc1 = nullptr, *_txtEmblemCurDesc2 = nullptr;
    engine::text::TextField *_txtEmblemNextLevel = nullptr, *_txtEmblemNextDesc1 = nullptr,
                            *_txtEmblemnextDesc2 = nullptr;
    ::common::uiComponents::BitmapEx *_bmEmblemCur = nullptr, *_bmEmblemNext = nullptr;
};

}  // namespace Module::emblem::strong
