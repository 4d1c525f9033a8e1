/*
 * Draws one composition row and sends its request. A row given before the layout exists is only
 * stored; onInitView finds the widgets and then runs setInfo on it, and later setInfo calls redraw
 * the same cell for another row. setInfo works out from the bag how many compositions the held
 * pieces cover and shows either the button or the red mark. A tap leads to compose, which leaves
 * the treasure and the count in YLStartManager, where TComposeView reads them for the award tip.
 */
#include "features/treasure/Module/treasure/treasureCompose/TComposeItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Shown.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/gem/Module/treasure/vo/TreasureAttriCfg.h"
#include "features/gem/Module/treasure/vo/TreasureCpCfg.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::treasure::treasureCompose {

using engine::text::TextField;
using Module::Item::Main::ItemManager;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

// The hint about a treasure's random attributes by its quality; none outside 2 to 6.
int32_t randomHint(int32_t quality) {
    // Qualities 5 and 6 share one hint; a result of 0 makes setInfo blank the field instead of
    // looking up a text.
    switch (quality) {
        case 2: return TComposeItem::TEXT_RANDOM_2;
        case 3: return TComposeItem::TEXT_RANDOM_3;
        case 4: return TComposeItem::TEXT_RANDOM_4;
        case 5:
        case 6: return TComposeItem::TEXT_RANDOM_HIGH;
        default: return 0;
    }
}

}  // namespace

TComposeItem::TComposeItem(Row row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

// The touch listener captures this, so it is dropped before the members it uses go away.
TComposeItem::~TComposeItem() { mTouches.clear(); }

void TComposeItem::onInitView() {
    _itemNum = find<TextField>("_L_num");
    _name = find<TextField>("_L_name");
    _des = find<TextField>("_L_des");
    _value = find<TextField>("_L_label_mainatt");
    _random_att = find<TextField>("_L_label_random");
    _btnCp = find<::common::uiComponents::Scale9Button>("_L_btn");
    _redTab = find<::common::uiComponents::Canvas>("_L_red");
    _redTxt = find<TextField>("_L_red_txt");
    // These names are searched inside the attribute canvas only; without that canvas the three
    // pointers stay null.
    if (auto* names = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("_L_canvas_attname"))) {
        _att = find<TextField>("_atk", names);
        _def = find<TextField>("_def", names);
        _hp = find<TextField>("_hp", names);
    }
    if (_random_att) _random_att->setText("");
    if (_btnCp) _btnCp->setText(text(TEXT_BUTTON));
    if (_redTxt) _redTxt->setText(text(TEXT_TOO_FEW));
    _equip = std::make_shared<Module::Equip::view::EquipItem>();
    // The icon cell takes the place of the layout's placeholder, or goes straight onto the skin
    // when the layout has none.
    if (auto* place = getChildDeeply("_item"))
        replaceElement(_equip, place);
    else
        skin()->addChild(_equip);
    if (_btnCp)
        mTouches += _btnCp->addEventListener(
            engine::events::TouchEvent::TOUCH, engine::events::EventListener([this](engine::events::Event* e) {
                auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                if (touch && touch->getTouch(_btnCp, engine::events::TouchPhase::ENDED)) compose();
            }));
    if (_vo) setInfo(_vo);
}

// The button's visibility, set by setInfo, is what records that enough pieces are held.
bool TComposeItem::canCompose() const { return _btnCp && _btnCp->visible(); }

void TComposeItem::setInfo(Row row) {
    _vo = std::move(row);
    // A null row stops here too, so the cell keeps what it last showed.
    if (!skin() || !_vo) return;
    for (auto* name : {_att, _def, _hp}) setShown(name, false);
    auto items = ItemManager::getInstance();
    auto treasure = items->get_cfg(_vo->cfg);
    auto piece = items->get_cfg(_vo->id);
    const int32_t have = items->get_num_by_cfg_id(_vo->id);
    // The pieces one composition takes come from is_stack of the piece's own item config, not from
    // the row; a missing config gives 0.
    const int32_t need = piece ? piece->is_stack : 0;
    const int32_t quality = treasure ? treasure->quality : 0;
    if (_name) {
        _name->setText(treasure ? treasure->name : "");
        _name->setColor(::common::Consts::Color::StarColor(quality));
    }
    // The icon cell draws an item record, but the treasure is not in the bag yet, so a temporary
    // one with world id 0 and level 1 is filled in.
    auto preview = std::make_shared<Module::Item::Record::ItemBase>();
    preview->world_id = 0;
    preview->cfg_id = _vo->cfg;
    preview->strong = 1;
    // One level's gain is added once because the preview is at level 1: a base of 200 with 15 per
    // level shows 215.
    int64_t gain = 0;
    if (treasure)
        if (auto attri = manager::TreasureMgr::getInstance()->getLvAttriCfg(treasure->type_2, treasure->quality))
            gain = attri->value;
    if (_random_att) {
        const int32_t hint = randomHint(quality);
        _random_att->setText(hint ? text(hint) : "");
    }
    if (treasure) {
        const int32_t kind = treasure->type_2;
        setShown(kind == 1 ? _att : kind == 2 ? _def : _hp, true);
        const int64_t base = kind == 1 ? treasure->att : kind == 2 ? treasure->def : treasure->hp;
        if (_value) _value->setText(std::to_string(base + gain));
    }
    if (_equip) _equip->setInfo(preview);
    if (_des) _des->setText(_vo->des);
    if (_itemNum) _itemNum->setText(std::to_string(have) + "/" + std::to_string(need));
    // Holding 25 pieces at 10 each shows "25/10" in green with the button and gives a count of 2.
    // Holding 7 shows red with the mark, and _cpNum keeps its earlier value while the button is
    // hidden.
    const bool few = have < need;
    if (_itemNum) _itemNum->setColor(few ? RED : GREEN);
    setShown(_btnCp, !few);
    setShown(_redTab, few);
    setShown(_redTxt, few);
    // A row of no pieces needed composes nothing rather than dividing by zero.
    if (!few) _cpNum = need > 0 ? have / need : 0;
}

void TComposeItem::compose() {
    if (!skin() || !_vo || ::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    auto heroes = YingLingNew::Start::model::YLStartManager::getInstance();
    // Both are stored before the request goes out, since TComposeView::showSuccess takes the tip's
    // item and amount from them when the success notice arrives.
    heroes->_cp_id = _vo->cfg;
    heroes->_cp_num = _cpNum;
    YingLingNew::Start::controller::YLStartController::getInstance()->do_cp(_vo->id, _cpNum);
}

}  // namespace Module::treasure::treasureCompose
