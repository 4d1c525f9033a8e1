/*
 * Fills one row of the equipment list from an item and its config record. As the item may be set
 * before the layout is built, setInfo stores it and onInitView applies it later. The attribute
 * text comes from the item itself, while name, level, price, main value and job limit come from
 * the config found by cfg_id. setInfo leaves the job icons to setCareer, which resets them before
 * showing new ones.
 */
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::YingLingNew::YLCailiao::YLEquip {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using engine::text::TextField;
using V = YLCailiaoViews;

namespace {
// Sub-kinds by the main value they show.
constexpr int32_t KIND_ATTACK = 1, KIND_DEFENCE = 2, KIND_LIFE = 3, KIND_LIFE_TOO = 4;
}  // namespace

YLEquipItem::YLEquipItem(Item item) : _vo(std::move(item)) { setUiRPath(LAYOUT); }

void YLEquipItem::onInitView() {
    _name = find<TextField>("_L_name");
    _des = find<TextField>("_L_des");
    _lv = find<TextField>("_L_num");
    _gold = find<TextField>("_L_gold");
    _value = find<TextField>("_L_value");
    _atk = find<Canvas>("_L_atk");
    _def = find<Canvas>("_L_def");
    _hp = find<Canvas>("_L_hp");
    _itemTab = find<Canvas>("_L_tab");
    // Three job slots, each an icon with a background circle; control names count from 1, so
    // "_L_career_1" is slot 0.
    for (int32_t i = 0; i < 3; ++i) {
        _careers[i] = find<Canvas>("_L_career_" + std::to_string(i + 1));
        _careerBgs[i] = find<Canvas>("_L_canvas_circlebg_" + std::to_string(i + 1));
    }
    _tips = find<TextField>("_L_careerlimit_allcareer");
    V::setText(find<TextField>("_L_careerlimit_des"), Config::LanguageConfig::Get(TEXT_CAREER_LIMIT));
    // Starts the row in the state for every job, so no icon from the layout shows before an item
    // is applied.
    setCareer(0);
    if (_vo) setInfo(_vo);
}

// Runs for the first item and for each later one through update. Without a skin it only stores the
// item; without a config record it changes nothing on the row.
void YLEquipItem::setInfo(Item item) {
    _vo = std::move(item);
    if (!skin() || !_vo) return;
    auto& store = *::Module::Item::Main::ItemManager::getInstance();
    auto cfg = store.get_cfg(_vo->cfg_id);
    if (!cfg) return;
    // Quality picks both the name's colour and the style of the row's tab.
    V::setText(_name, cfg->name, Color::StarColor(cfg->quality));
    if (_itemTab) _itemTab->setStyle(Color::StarHeadTab(cfg->quality));
    V::setText(_des, store.get_attri_format(_vo->attri));
    loadSingleAndFill("_L_goodicon", cfg->IconPath());
    V::setText(_lv, "Lv." + std::to_string(cfg->level));
    setCareer(cfg->career);
    // All three marks are hidden first because a reused row may still show the one of its previous
    // item; at most one is turned on again below.
    for (auto* mark : {_atk, _def, _hp})
        if (mark) mark->setVisible(false);
    V::setText(_gold, std::to_string(cfg->silver));
    Canvas* mark = nullptr;
    int32_t value = 0;
    // Chooses the mark and the number together, so they cannot disagree. For example, type_2 = 2
    // with def = 30 shows the "_L_def" mark and the text "30"; 3 and 4 both show hp.
    switch (cfg->type_2) {
        case KIND_ATTACK: mark = _atk, value = cfg->att; break;
        case KIND_DEFENCE: mark = _def, value = cfg->def; break;
        case KIND_LIFE:
        case KIND_LIFE_TOO: mark = _hp, value = cfg->hp; break;
        default: return;
    }
    V::setText(_value, std::to_string(value));
    if (mark) mark->setVisible(true);
}

// Everything is hidden and the all-jobs text shown first, so both early returns leave a complete
// "every job" state. Only a code that resolves to jobs swaps the text for icons.
void YLEquipItem::setCareer(int32_t career) {
    for (int32_t i = 0; i < 3; ++i) {
        if (_careers[i]) _careers[i]->setVisible(false);
        if (_careerBgs[i]) _careerBgs[i]->setVisible(false);
    }
    if (_tips) _tips->setVisible(true);
    if (career < 1) return;
    auto jobs = ::common::Consts::Global::career2type(career);
    // An unknown code shows the all-jobs text rather than icons of no job.
    if (jobs.isNull()) return;
    if (_tips) _tips->setVisible(false);
    // The lookup gives up to three job types under fixed keys, one for each slot.
    const char* keys[] = {"type1", "type2", "type3"};
    for (int32_t i = 0; i < 3; ++i) {
        const auto job = jobs.get(keys[i]);
        // An absent or null entry counts as 0 and its slot stays hidden. Slots are not closed up:
        // with type1 = 1, type2 absent and type3 = 3, the first and third slots are used and the
        // middle one stays empty.
        const int32_t type = job.isNullish() ? 0 : job.toInt();
        if (type < 1) continue;
        V::setCareer(_careers[i], type);
        if (_careerBgs[i]) _careerBgs[i]->setVisible(true);
    }
}

}  // namespace Module::YingLingNew::YLCailiao::YLEquip
