#pragma once
// The emblem rising-star page (window key 101): a hero strip, the chosen hero's
// three worn emblems, the chosen emblem now and after its star rises (name,
// star, attribute, the star's level cap), the level the rise needs, the material
// and the diamonds that buy what is missing, the automatic-buy tick, the rise
// button and the material button (the emblem tower). The success shows when the
// bag reports the emblem at its higher star.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemMaterialPage.h"

namespace engine::text {
class TextField;
}

namespace Module::emblem::upstar {

class EmblemUpstarView : public wear::EmblemMaterialPage {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_jinjie.ui";
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;
    // Texts: the star words now and next, the caps, the level need, refusals (no
    // emblem, top star, level short, no material, no diamonds), the success words.
    static constexpr int32_t TEXT_STAR = 748, TEXT_NEXT_STAR = 752;
    static constexpr int32_t TEXT_CAP = 749, TEXT_CAP_END = 750, TEXT_NEXT_CAP = 753, TEXT_NEXT_CAP_END = 754;
    static constexpr int32_t TEXT_NEED_LV = 751;
    static constexpr int32_t TEXT_NO_EMBLEM = 758, TEXT_TOP_STAR = 755, TEXT_LOW_LEVEL = 756, TEXT_NO_MATERIAL = 757;
    static constexpr int32_t TEXT_NO_DIAMOND = 244, TEXT_DONE = 1206;

    EmblemUpstarView();
    std::string className() const override { return "EmblemUpstarView"; }

    void updateEquipInfo() override;
    void touchGou2();
    void touch_btn();
    void get_stuff();

    // The picker purpose.
    int32_t select_mode = 15;
    bool autoBuy() const;

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return select_mode; }
    int32_t& chosenEmblem() const override;
    void onItemChange() override;

private:
    engine::text::TextField *_maxLv1 = nullptr, *_maxLv2 = nullptr, *_needLv = nullptr;
    engine::display::DisplayObject* _gou2 = nullptr;
    bool _isItemEnough = false;
    bool _isLvEnough = false;
};

}  // namespace Module::emblem::upstar
