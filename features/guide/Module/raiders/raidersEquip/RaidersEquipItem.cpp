/*
 * Draws one artefact's card on the equipment help page. onInitView() looks up the layout's parts
 * and resets the career row, then setInfo() fills everything from the item, calling setCareer()
 * for the career circles and inActivity() for the event mark. An item given before the skin exists
 * is stored and drawn by onInitView(). Most parts are written through put() and showIf(), which
 * skip a part the layout lacks.
 */
#include "features/guide/Module/raiders/raidersEquip/RaidersEquipItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guide/Module/raiders/Manager/RaidersMgr.h"
#include "features/guide/Module/raiders/vo/RaidersShenqi.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/Global.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"

namespace Module::raiders::raidersEquip {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using engine::text::TextField;

namespace {

// Values of the item's type_2. Two of them lead to the same life display.
constexpr int32_t KIND_ATTACK = 1, KIND_DEFENCE = 2, KIND_LIFE = 3, KIND_LIFE_TOO = 4;

void put(TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

void showIf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

}  // namespace

RaidersEquipItem::RaidersEquipItem(Cfg cfg) : _vo(std::move(cfg)) { setUiRPath(LAYOUT); }

void RaidersEquipItem::onInitView() {
    _lv = find<TextField>("_L_num");
    _name = find<TextField>("_L_name");
    _des = find<TextField>("_L_des");
    _atk = find<Canvas>("_L_atk");
    _hp = find<Canvas>("_L_hp");
    _def = find<Canvas>("_L_def");
    _value = find<TextField>("_L_value");
    _gold = find<TextField>("_L_gold");
    _from = find<TextField>("_L_from");
    _itemTab = find<Canvas>("_L_tab");
    // The layout counts its circles from 1, so index 0 takes _L_career_1 and _L_canvas_circlebg_1.
    for (int32_t i = 0; i < 3; ++i) {
        _career[i] = find<Canvas>("_L_career_" + std::to_string(i + 1));
        _careerBg[i] = find<Canvas>("_L_canvas_circlebg_" + std::to_string(i + 1));
    }
    _tips = find<TextField>("_L_careerlimit_allcareer");
    _hd_tips = find<::common::uiComponents::BitmapEx>("_L_tips");
    put(find<TextField>("_L_careerlimit_des"), Config::LanguageConfig::Get(TEXT_CAREER_LIMIT));
    if (_hd_tips) _hd_tips->autoSearchTexture(MARK_TEXTURE, MARK_ATLAS);
    // Starts in the state for no career limit, so an entry without an item shows no empty circles.
    setCareer(0);
    if (_vo) setInfo(_vo);
}

// Takes an item id, which is matched against the artefact row's cfg and not its row id. The row's
// hd_id is then looked for in both notice lists, and one hit is enough. An item without an
// artefact row counts as not in an activity.
bool RaidersEquipItem::inActivity(int32_t cfgId) {
    auto artefact = Manager::RaidersMgr::getInstance()->getShenqiCfg(cfgId);
    if (!artefact) return false;
    auto welfare = Module::Welfare::module::WelfareManager::getInstance();
    for (const auto& notices : {welfare->getHDNotices(), welfare->getFLNotices()})
        for (const auto& notice : notices)
            if (notice && notice->id == artefact->hd_id) return true;
    return false;
}

void RaidersEquipItem::setInfo(Cfg cfg) {
    _vo = std::move(cfg);
    // The item is already stored at this point, so leaving early for want of a skin loses nothing.
    if (!skin() || !_vo) return;
    const auto& item = *_vo;
    if (_name) {
        _name->setText(item.name);
        _name->setColor(Color::StarColor(item.quality));
    }
    if (_itemTab) _itemTab->setStyle(Color::StarHeadTab(item.quality));
    if (getChildDeeply("_L_goodicon")) loadSingleAndFill("_L_goodicon", item.IconPath());
    put(_lv, "Lv." + std::to_string(item.level));
    setCareer(item.career);
    // All three marks are hidden before the switch shows one, otherwise an entry given a new item
    // could keep the mark of the previous one.
    showIf(_atk, false);
    showIf(_def, false);
    showIf(_hp, false);
    put(_gold, std::to_string(item.silver));
    put(_from, item.describe);
    showIf(_hd_tips, inActivity(item.id));
    // Picks the one figure worth showing for the item's kind, together with its mark.
    switch (item.type_2) {
        case KIND_ATTACK:
            put(_value, std::to_string(item.att));
            showIf(_atk, true);
            break;
        case KIND_DEFENCE:
            put(_value, std::to_string(item.def));
            showIf(_def, true);
            break;
        case KIND_LIFE:
        case KIND_LIFE_TOO:
            put(_value, std::to_string(item.hp));
            showIf(_hp, true);
            break;
        default: break;
    }
    // Relies on four consecutive text ids for qualities 2 to 5: quality 2 reads TEXT_QUALITY_2
    // itself and quality 5 the id three above it. Any other quality clears the text.
    put(_des, item.quality >= 2 && item.quality <= 5 ? Config::LanguageConfig::Get(TEXT_QUALITY_2 + item.quality - 2)
                                                     : std::string());
}

// Hides everything first, so the result doesn't depend on the career shown before. Values below 1
// mean no limit and leave just the all-careers text.
void RaidersEquipItem::setCareer(int32_t career) {
    for (int32_t i = 0; i < 3; ++i) {
        showIf(_career[i], false);
        showIf(_careerBg[i], false);
    }
    showIf(_tips, true);
    if (career < 1) return;
    // The first two circles are shown for every limited career; the third waits until the career
    // is known to have a third kind.
    for (int32_t i = 0; i < 2; ++i) {
        showIf(_career[i], true);
        showIf(_careerBg[i], true);
    }
    showIf(_tips, false);
    const auto kinds = ::common::Consts::Global::career2type(career);
    if (kinds.isNull()) return;
    const auto& icons = ::common::Consts::Global::CAREER_ICON();
    // Leaves the icon's style alone when the kind is outside the icon table or its slot there is
    // empty.
    auto style = [&icons](Canvas* icon, int32_t kind) {
        if (icon && kind >= 0 && static_cast<size_t>(kind) < icons.size() && icons[kind]) icon->setStyle(*icons[kind]);
    };
    // A missing or null entry reads as 0, which the test on type3 below takes as no third kind.
    auto kindOf = [&kinds](const char* key) {
        const auto value = kinds.get(key);
        return value.isNullish() ? 0 : value.toInt();
    };
    style(_career[0], kindOf("type1"));
    style(_career[1], kindOf("type2"));
    if (const int32_t third = kindOf("type3"); third > 0) {
        showIf(_careerBg[2], true);
        showIf(_career[2], true);
        style(_career[2], third);
    }
}

}  // namespace Module::raiders::raidersEquip
