/*
 * Fills one recipe row from the item definitions and the bag, and turns its taps into pop-up
 * events or a compose request. A recipe may arrive before the layout exists: it is then only
 * stored, and onInitView applies it once the slots and the button are found. From there setInfo
 * fills the product slot and runs setStuff for the three materials, which share one flag that
 * decides whether the button works. The same row can be given another recipe later, so each pass
 * also has to undo what the last one left in a slot.
 */
#include "features/equip/Module/EquipCompose/view/EquipComposeItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/vo/EquipComposeCfg.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::EquipCompose::view {

using ::common::Consts::Color;
using ::common::uiComponents::Canvas;
using engine::text::TextField;

namespace {
constexpr const char* ICON = "_L_bitmapex_goodicon";
constexpr const char* FRAME = "_L_canvas_mcbg_1";
constexpr const char* NUM_BG = "_L_canvas_numbg";
constexpr const char* NUM = "_L_label_numtext";
}  // namespace

EquipComposeItem::EquipComposeItem(Cfg cfg) : _vo(std::move(cfg)) { setUiRPath(LAYOUT); }

void EquipComposeItem::onInitView() {
    // Slots count from 1 to match the layout names, good_mc_1 to good_mc_4, so entry 0 of _ItemArr
    // stays unused. A slot the layout lacks stays null and the later code skips it.
    for (int32_t i = 1; i <= 4; ++i) {
        auto* slot = find<engine::display::DisplayObjectContainer>(SLOT_PREFIX + std::to_string(i));
        _ItemArr[i] = slot;
        if (!slot) continue;
        mTouches += engine::events::onTap(*slot, [this, i] {
            // A touch that scrolled the list is not taken as a tap on the row.
            if (!::common::uiComponents::LMList::LMScroller::IsMoved()) itemTouch(i);
        });
    }
    // The product's number stays hidden until setInfo has a level to write there.
    if (auto* product = _ItemArr[1]) {
        if (auto* bg = getChildDeeply(NUM_BG, product)) bg->setVisible(false);
        if (auto* num = find<TextField>(NUM, product)) num->setText("");
    }
    _btn = find<::common::uiComponents::Scale9Button>("_L_btn_itembutton");
    if (_btn) {
        _btn->setText(Config::LanguageConfig::Get(TEXT_COMPOSE));
        mTouches += engine::events::onTap(*_btn, [this] {
            if (!::common::uiComponents::LMList::LMScroller::IsMoved()) onTouchHandler();
        });
    }
    // A recipe passed to the constructor could not be drawn before this point, since setInfo stops
    // when there is no skin.
    if (_vo) setInfo(_vo);
}

// mIcons counts from 0 and slots from 1, hence slot - 1. The icon is made visible before the path
// check, so an unchanged path still ends with a visible icon but starts no second load.
void EquipComposeItem::showIcon(int32_t slot, const std::string& path) {
    auto* icon = _ItemArr[slot] ? getChildDeeply(ICON, _ItemArr[slot]) : nullptr;
    if (icon) icon->setVisible(true);
    if (path == mIcons[slot - 1]) return;
    mIcons[slot - 1] = path;
    if (icon)
        loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(icon->shared_from_this()), path);
}

void EquipComposeItem::setFrame(int32_t slot, const std::string& style) {
    if (auto* frame = _ItemArr[slot] ? find<Canvas>(FRAME, _ItemArr[slot]) : nullptr) frame->setStyle(style);
}

void EquipComposeItem::setInfo(Cfg cfg) {
    _vo = std::move(cfg);
    if (!skin() || !_vo) return;
    auto items = Item::Main::ItemManager::getInstance();
    auto product = items->get_cfg(_vo->item_id);
    if (auto* slot = _ItemArr[1]) {
        auto* num = find<TextField>(NUM, slot);
        if (num) {
            num->setVisible(true);
            num->setText("Lv." + std::to_string(product ? product->level : 0));
        }
        if (auto* bg = getChildDeeply(NUM_BG, slot)) bg->setVisible(true);
    }
    if (product) {
        showIcon(1, product->IconPath());
        setFrame(1, Color::StarHeadTab(product->quality));
    }
    // The flag must be raised before the three setStuff calls, because they only ever lower it.
    // With 5/3, 1/2 and 4/4 the second call clears it and the third leaves it cleared.
    _isEnough = true;
    setStuff(2, _vo->stuff1, _vo->num1);
    setStuff(3, _vo->stuff2, _vo->num2);
    setStuff(4, _vo->stuff3, _vo->num3);
    if (_btn) {
        _btn->setTouchable(_isEnough);
        _btn->setFontColor(_isEnough ? FONT_ON : FONT_OFF);
    }
}

// Fills one material slot, 2 to 4. An id below 1 means the recipe has no such material: the slot
// is blanked and the early return keeps it from affecting _isEnough.
void EquipComposeItem::setStuff(int32_t slot, int32_t id, int32_t num) {
    auto* container = _ItemArr[slot];
    auto* bg = container ? getChildDeeply(NUM_BG, container) : nullptr;
    auto* text = container ? find<TextField>(NUM, container) : nullptr;
    auto* icon = container ? getChildDeeply(ICON, container) : nullptr;
    if (id < 1) {
        if (bg) bg->setVisible(false);
        if (icon) icon->setVisible(false);
        if (text) text->setText("");
        // Forgetting the path makes showIcon load again if the next recipe puts the same item back
        // in this slot.
        mIcons[slot - 1].clear();
        setFrame(slot, Color::StarHeadTab(1));
        return;
    }
    auto items = Item::Main::ItemManager::getInstance();
    const int32_t held = items->get_num_by_cfg_id(id);
    if (bg) bg->setVisible(true);
    if (text) {
        text->setVisible(true);
        text->setText(std::to_string(held) + "/" + std::to_string(num));
    }
    // Holding exactly the needed number is enough: 3/3 passes, 2/3 disables the button.
    if (held < num) _isEnough = false;
    if (auto cfg = items->get_cfg(id)) {
        showIcon(slot, cfg->IconPath());
        setFrame(slot, Color::StarHeadTab(cfg->quality));
    }
}

void EquipComposeItem::itemTouch(int32_t slot) {
    if (!_vo) return;
    auto model = manager::EquipComposeMrg::getInstance();
    using controller::EquipComposeCtrl;
    if (slot == 1) {
        // The event carries nothing but its type, so the item id has to be in the shared model
        // before the dispatch.
        model->_cp_target = _vo->item_id;
        ::common::Events::ParamEvent event(EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_COMPARE);
        ::common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
        return;
    }
    // Slots 2, 3 and 4 stand for stuff1, stuff2 and stuff3, the same pairing setInfo uses.
    const int32_t id = slot == 2 ? _vo->stuff1 : slot == 3 ? _vo->stuff2 : _vo->stuff3;
    // An empty material slot has no source to show.
    if (id < 1) return;
    model->_show_id = id;
    ::common::Events::ParamEvent event(EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_TRACE);
    ::common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
}

// Sends the recipe's own id, not the product's item id, and only while setInfo has left the button
// touchable.
void EquipComposeItem::onTouchHandler() {
    if (_vo && _btn && _btn->touchable()) Item::Main::ItemController::getInstance()->compose(_vo->id);
}

// Gives an empty string for a slot outside 1 to 4 or one without a number field.
std::string EquipComposeItem::numText(int32_t slot) const {
    auto* container = slot >= 1 && slot <= 4 ? _ItemArr[slot] : nullptr;
    auto* text = container ? find<TextField>(NUM, container) : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace Module::EquipCompose::view
