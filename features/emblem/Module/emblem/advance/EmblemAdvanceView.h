#pragma once
// The emblem advance page (window key 93): a hero strip, the chosen hero's three
// worn emblems, the chosen emblem's grade and attribute now and at the next
// grade, the success rate, the material of one attempt, the protection cost and
// the diamonds that buy missing material, two ticks (protection, automatic
// buying), the advance button and the material button. The server's verdict
// ("EMBLEM_ITEM_ADVANCE_RESULT") plays on the chosen emblem's cell.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemMaterialPage.h"

namespace common::uiComponents {
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}

namespace Module::emblem::advance {

class EmblemAdvanceView : public wear::EmblemMaterialPage {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_mohua.ui";
    static constexpr int32_t MERC_SELECT_EMBLEM_ADVANCE = 14;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;
    // Where the material button's box leads: OK the guild battle, the other close the market.
    static constexpr int32_t CONTENT_GUILD_BATTLE = 40, CONTENT_MARKET = 5;
    // Texts: the grade words now and next, refusals (no emblem, top grade, no
    // material, no diamonds, protection not covered), the results, the material box.
    static constexpr int32_t TEXT_GRADE = 765, TEXT_NEXT_GRADE = 766;
    static constexpr int32_t TEXT_NO_EMBLEM = 770, TEXT_TOP_GRADE = 767, TEXT_NO_MATERIAL = 768;
    static constexpr int32_t TEXT_NO_DIAMOND = 244, TEXT_NO_PROTECTION = 769;
    static constexpr int32_t TEXT_DONE = 1207, TEXT_FAILED = 1208;
    static constexpr int32_t TEXT_MATERIAL_BOX = 1241, TEXT_MATERIAL_OK = 1242, TEXT_MATERIAL_CANCEL = 1243;

    EmblemAdvanceView();
    std::string className() const override { return "EmblemAdvanceView"; }

    // The attribute with a grade's factor: "120x1.5" (the factor in its shortest form).
    static std::string valueWithFactor(int32_t value, double attRate);

    void updateEquipInfo() override;
    void touchGou();
    void touchGou2();
    void touch_btn();
    void get_stuff();
    void levelFunc(::common::uiComponents::CloseEvent* event);
    void showResult(bool success);

    bool protect() const;
    bool autoBuy() const;

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return MERC_SELECT_EMBLEM_ADVANCE; }
    int32_t& chosenEmblem() const override;
    void addPageEvents() override;

private:
    engine::text::TextField *_protectCost = nullptr, *_successRate = nullptr;
    engine::display::DisplayObject *_gou = nullptr, *_gou2 = nullptr;
    bool _isItemEnough = false;
};

}  // namespace Module::emblem::advance
