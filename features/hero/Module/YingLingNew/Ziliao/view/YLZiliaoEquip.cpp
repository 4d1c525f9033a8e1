/*
 * Shows a hero's card, its equipment slots and the details of the piece last tapped. updateInfo
 * renews the card and the slots and blanks the details, which touchEquip fills again from mItems,
 * the record of what each slot holds. Slot cells and item data come through two seams, so this
 * page neither draws pieces nor looks them up itself. The button passes the hero's id to the
 * selection manager and moves on to the equipment content.
 */
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquip.h"

#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipSlotAsks.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::Ziliao::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using model::YLZiLiaoManager;

YLZiliaoEquip::YLZiliaoEquip() {
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto cell = ::common::Seams::Seam<YLZiliaoEquipSlotAsks>::ask().makeSlot(i);
        // An empty sprite stands in when the seam makes no cell, so the position and tap calls
        // below have an object to work on.
        if (!cell) cell = std::make_shared<engine::display::Sprite>();
        cell->setX(((i + 1) % 2) * 400);
        cell->setY(70 + (i / 3) * 100);
        // The slot number is captured by value, so each listener keeps its own. It also captures
        // this, which is why dispose clears mTouches.
        mTouches += engine::events::onTap(*cell, [this, i](engine::events::TouchEvent& e) { touchEquip(&e, i); });
        _itemArr[i - 1] = std::move(cell);
    }
    // The layout is set last because onInitView adds the cells to the skin, and they must exist by
    // then.
    setUiRPath(LAYOUT);
}

YLZiliaoEquip::~YLZiliaoEquip() = default;

void YLZiliaoEquip::onInitView() {
    _name = t("_N_name");
    _des = t("_N_des");
    _gold = t("_N_gold");
    _value = t("_N_value");
    _attIcon = q("_N_atk");
    _defIcon = q("_N_def");
    _hpIcon = q("_N_hp");
    _btn = b("_N_btn");
    if (_btn) bindTouchEvent("_N_btn", TouchFunction([this] { _N_btnTouchHandler(); }));
    _mercView = std::make_shared<common::YLMercView>(skin().get(), "");
    _mercView->setX(CARD_X);
    _mercView->setY(CARD_Y);
    _mercView->setInfo(nullptr);
    skin()->addChild(_mercView);
    for (const auto& cell : _itemArr) skin()->addChild(cell);
    updateInfo();
}

void YLZiliaoEquip::hideIcons() {
    for (auto* icon : {_attIcon, _defIcon, _hpIcon})
        if (icon) icon->setVisible(false);
}

// Before the skin exists this does nothing; onInitView calls it once the fields are found. The
// details are blanked because the piece last tapped may belong to another hero.
void YLZiliaoEquip::updateInfo() {
    if (!skin()) return;
    updateMerc();
    updateEquip();
    hideIcons();
    if (_name) {
        _name->setText("");
        _name->setColor(Color::StarColor(1));
    }
    for (auto* field : {_des, _gold, _value})
        if (field) field->setText("");
}

void YLZiliaoEquip::updateMerc() {
    auto ziliao = YLZiLiaoManager::getInstance();
    // True for a hero shown by id. A table hero uses the record kept by the manager, and its
    // button is drawn in the off colour and takes no touches.
    const bool owned = ziliao->_type == YLZiLiaoManager::TYPE_HERO;
    auto base =
        owned ? Start::model::YLStartManager::getInstance()->getBaseInfoByMercId(ziliao->curMecrId()) : ziliao->_base;
    if (_btn) {
        _btn->setTouchable(owned);
        _btn->setFontColor(owned ? BUTTON_ON : BUTTON_OFF);
    }
    if (_mercView) _mercView->setInfo(base);
}

void YLZiliaoEquip::updateEquip() {
    auto ziliao = YLZiLiaoManager::getInstance();
    // Stays empty for a table hero or an id of 0, so the loop below hands a null piece to each
    // slot and clears what the last hero left in mItems.
    std::vector<Piece> worn;
    if (ziliao->_type == YLZiLiaoManager::TYPE_HERO && ziliao->curMecrId() > 0)
        worn = ::common::Seams::Seam<YLZiliaoEquipItemAsks>::ask().roleEquipments(ziliao->curMecrId());
    for (int32_t i = 1; i <= SLOTS; ++i) {
        // The list is read by slot number, so its entry 0 is skipped. With four entries, slots 1
        // to 3 take entries 1 to 3 and any later slot gets null.
        mItems[i - 1] = static_cast<size_t>(i) < worn.size() ? worn[i] : nullptr;
        if (_itemArr[i - 1])
            ::common::Seams::Seam<YLZiliaoEquipSlotAsks>::ask().showInSlot(*_itemArr[i - 1], mItems[i - 1]);
    }
}

void YLZiliaoEquip::touchEquip(engine::events::TouchEvent* event, int32_t slot) {
    // A tap on an empty slot ends here and leaves the details of the last piece on show.
    if (!event || slot < 1 || slot > SLOTS || !mItems[slot - 1]) return;
    hideIcons();
    auto line = ::common::Seams::Seam<YLZiliaoEquipItemAsks>::ask().itemLine(mItems[slot - 1]);
    // A piece without an item line blanks the details, so the previous piece's text does not stay
    // beside it.
    if (!line) {
        for (auto* field : {_name, _des, _gold, _value})
            if (field) field->setText("");
        if (_name) _name->setColor(Color::StarColor(1));
        return;
    }
    if (_name) {
        _name->setText(line->name);
        _name->setColor(Color::StarColor(line->quality));
    }
    if (_des) _des->setText(line->describe);
    if (_gold) _gold->setText(std::to_string(line->silver));
    engine::display::DisplayObject* icon = nullptr;
    int32_t value = 0;
    // type_2 picks the one stat to show: a piece of type 4 with hp 250 shows the hp icon and 250,
    // whatever its att and def are.
    switch (line->type_2) {
        case 1: icon = _attIcon, value = line->att; break;
        case 2: icon = _defIcon, value = line->def; break;
        case 3:
        case 4: icon = _hpIcon, value = line->hp; break;
        default: return;  // other parts keep the value shown and show no icon
    }
    if (_value) _value->setText(std::to_string(value));
    if (icon) icon->setVisible(true);
}

void YLZiliaoEquip::_N_btnTouchHandler() {
    auto ziliao = YLZiLiaoManager::getInstance();
    // The selection is stored before the content event goes out, so that its listeners can already
    // find the hero.
    SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
        SelectHelper::model::YLSelectInstance::MERC_SELECT_EQUIP, {ziliao->curMecrId()});
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_EQUIP,
                               runtime::Value(EQUIP_KEY));
    // This event toggles the details window, so sending it while the window is open closes it.
    GameDispatcher::sendNotify(Start::controller::YLCommonEvent::MERC_SHOW_ZILIAO);
}

// touchEquip hides all three icons before it shows one, so at most one is visible after a tap and
// the order of these tests does not matter.
int32_t YLZiliaoEquip::statIcon() const {
    if (_attIcon && _attIcon->visible()) return 1;
    if (_defIcon && _defIcon->visible()) return 2;
    if (_hpIcon && _hpIcon->visible()) return 3;
    return 0;
}

void YLZiliaoEquip::dispose() {
    // The tap listeners use this object, so they are dropped before its parts are released.
    mTouches.clear();
    if (_mercView) _mercView->dispose();
    _mercView.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::Ziliao::view
