/*
 * Shows one exchange offer with its price for a chosen quantity, lets the player alter that
 * quantity by tapping or holding two controls, and sends the exchange. The quantity lives in
 * FairyMgr under the offer's id, not in the row, so it outlasts a row being reused for another
 * offer. A press goes from down or up through press to rollNum, which repeats step on a timer;
 * step writes the model and calls setInfo to redraw. change asks for confirmation for fairies and
 * sends other offers directly through do_change.
 */
#include "features/fairy/Module/Fairy/view/change/FairyChangeItem.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyInstance.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/item/Module/Item/Record/ItemChangeVo.h"
#include "platform/runtime/system/EventLoop.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Fairy::view::change {

using ::common::uiComponents::Alert;
using ::common::uiComponents::LMList::LMScroller;
using engine::events::TouchEvent;
using engine::events::TouchPhase;
using manager::FairyInstance;
using manager::FairyMgr;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void put(engine::text::TextField* field, const std::string& value) {
    if (field) field->setText(value);
}

}  // namespace

FairyChangeItem::FairyChangeItem(Vo vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

// A pending timeout would otherwise outlive the row it belongs to.
FairyChangeItem::~FairyChangeItem() { cancelTick(); }

void FairyChangeItem::onInitView() {
    setText("_N_label_jf", text(TEXT_PRICE));
    _cfgItem = std::make_shared<FairyCfgItem>();
    replaceElement(_cfgItem, getChildDeeply("item_fairy"));
    // If the placeholder did not take the cell in, it still has no parent and is added to the
    // layout root instead.
    if (!_cfgItem->parent()) skin()->addChild(_cfgItem);
    _name = find<engine::text::TextField>("_N_label_name");
    _lv = find<engine::text::TextField>("_N_label_lv");
    _des = find<engine::text::TextField>("_N_label_skill");
    _point = find<engine::text::TextField>("_N_label_jfnum");
    _numTxt = find<engine::text::TextField>("_N_label_dhnum");
    mTouches += engine::events::onTap(*_cfgItem, [this] { TouchPic(); });
    auto control = [this](const char* name, void (FairyChangeItem::*handler)(TouchEvent*)) {
        auto* target = getChildDeeply(name);
        // A layout without this element gives null, and press then ignores the control.
        if (!target) return target;
        target->setTouchable(true);
        mTouches += target->addEventListener(TouchEvent::TOUCH,
                                             engine::events::EventListener([this, handler](engine::events::Event* e) {
                                                 (this->*handler)(dynamic_cast<TouchEvent*>(e));
                                             }));
        return target;
    };
    _touch1 = control("_N_touch1", &FairyChangeItem::down);
    _touch2 = control("_N_touch2", &FairyChangeItem::up);
    if (auto* button = getChildDeeply("_N_btn_change"))
        mTouches += engine::events::onTap(*button, [this] { change(); });
    // Comes last because setInfo fills the fields and the cell found above.
    setInfo(_vo);
}

void FairyChangeItem::setInfo(Vo vo) {
    _vo = std::move(vo);
    // An offer set before the layout exists is drawn by onInitView. A null offer returns before
    // any label is touched.
    if (!skin() || !_vo) return;
    auto model = FairyMgr::getInstance();
    const int32_t count = model->getBuyNum(_vo->id);
    put(_numTxt, std::to_string(count));
    put(_lv, "");
    put(_des, "");
    auto cfg = Item::Main::ItemManager::getInstance()->get_cfg(_vo->item_id);
    if (!cfg) {
        // A recycled row must not keep another offer's item and price beside this offer's button.
        if (_cfgItem) _cfgItem->setInfo(nullptr);
        put(_name, "");
        put(_point, "");
        return;
    }
    if (_cfgItem) _cfgItem->setInfo(cfg);
    put(_name, cfg->name);
    // Widened before multiplying: a price of 100000 times 30000 is 3000000000, more than 32 bits
    // signed can hold.
    const int64_t total = int64_t(_vo->point) * count;
    if (_point) {
        _point->setText(std::to_string(total));
        // Having exactly the total counts as enough: at price 30 and quantity 4, 120 points give
        // COLOR_ENOUGH and 119 give COLOR_SHORT.
        _point->setColor(model->getTypePoint(_vo->type) < total ? COLOR_SHORT : COLOR_ENOUGH);
    }
    // Other offer types keep the empty level and description set above, so a reused row shows no
    // text of an earlier fairy.
    if (_vo->type != FairyInstance::FAIRY_CHANEG_TYPE_FAIRY) return;
    put(_lv, "Lv.1");
    if (auto row = model->getAttriVo(_vo->item_id, 1)) put(_des, row->des);
}

void FairyChangeItem::down(TouchEvent* event) { press(event, _touch1, ROLL_DOWN); }

void FairyChangeItem::up(TouchEvent* event) { press(event, _touch2, ROLL_UP); }

// Began starts the repeat and ended stops it. The counter tells a tap from a hold: rollNum raises
// it once at the press and once per tick, and takes steps itself only when it has passed
// ShotClick, so a long hold gets no extra step on release.
void FairyChangeItem::press(TouchEvent* event, engine::display::DisplayObject* control, int32_t roll) {
    if (!event || !control) return;
    if (event->getTouch(control, TouchPhase::BEGAN)) {
        if (LMScroller::IsMoved()) return;
        _touchCounter = 0;
        _rollType = roll;
        rollNum();
        return;
    }
    if (!event->getTouch(control, TouchPhase::ENDED)) return;
    _rollType = ROLL_NONE;
    // A press released before it repeated is a tap: one step.
    if (_touchCounter <= ShotClick) step(roll);
    _touchCounter = 0;
}

// Each run schedules the next one, so there is at most one pending timeout. The chain ends when
// the roll type is ROLL_NONE or when step refuses.
void FairyChangeItem::rollNum() {
    cancelTick();
    ++_touchCounter;
    if (_rollType == ROLL_NONE) return;
    if (_touchCounter > ShotClick && !step(_rollType)) return;
    timeID = runtime::setTimeout(mTick.bind([this] {
        // This timeout has already fired, so its id is forgotten before rollNum calls cancelTick.
        timeID = 0;
        rollNum();
    }),
                                 TICK_MS);
}

// Returns false when there is no offer or the points do not cover one more, which also ends a
// hold. With price 30, quantity 4 and 140 points, going up needs 150 and is refused. Reaching
// MIN_NUM or MAX_NUM only clamps the value and still returns true.
bool FairyChangeItem::step(int32_t roll) {
    if (!_vo) return false;
    auto model = FairyMgr::getInstance();
    const int32_t n = model->getBuyNum(_vo->id);
    if (roll == ROLL_UP) {
        if (int64_t(_vo->point) * (int64_t(n) + 1) > model->getTypePoint(_vo->type)) return false;
        model->setBuyNum(_vo->id, std::min(n + 1, MAX_NUM));
    } else if (roll == ROLL_DOWN) {
        model->setBuyNum(_vo->id, std::max(n - 1, MIN_NUM));
    }
    setInfo(_vo);
    return true;
}

void FairyChangeItem::change() {
    if (!_vo || LMScroller::IsMoved()) return;
    if (_vo->type != FairyInstance::FAIRY_CHANEG_TYPE_FAIRY) return do_change(nullptr);
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_CANCEL)));
    // The answer may come after the row has left; it then sends nothing.
    Alert::show(text(TEXT_ASK), Alert::OK | Alert::CANCEL,
                mAnswer.bind([this](::common::uiComponents::CloseEvent* e) { do_change(e); }), true, ALERT_WIDTH,
                ALERT_HEIGHT, labels);
}

// A null answer means no question was asked and the exchange goes ahead; with an answer, anything
// but OK sends nothing.
void FairyChangeItem::do_change(::common::uiComponents::CloseEvent* answer) {
    if (answer && answer->detail != Alert::OK) return;
    if (!_vo) return;
    Item::Main::ItemController::getInstance()->change_point(_vo->type, _vo->id,
                                                            FairyMgr::getInstance()->getBuyNum(_vo->id));
}

void FairyChangeItem::TouchPic() {
    if (!_cfgItem || LMScroller::IsMoved()) return;
    const auto& cfg = _cfgItem->vo();
    if (!cfg || cfg->type_1 != FairyInstance::FAIRY_TYPE_1) return;
    // An offer has only a definition, while the preview takes an owned item, so a temporary one is
    // built with the definition's id at level 1, matching the "Lv.1" on the row.
    auto item = std::make_shared<Item::Record::ItemBase>();
    item->cfg_id = cfg->id;
    item->strong = 1;
    controller::FairyCtrl::getInstance()->showPreview(item);
}

// Ends a hold without taking a step itself, unlike a release, which may count as a tap.
void FairyChangeItem::stopRoll() {
    cancelTick();
    _rollType = ROLL_NONE;
    _touchCounter = 0;
}

// A timeID of 0 means that no timeout is pending.
void FairyChangeItem::cancelTick() {
    if (timeID != 0) runtime::clearTimeout(timeID);
    timeID = 0;
}

// The timer, touch and alert callbacks all use this row, so they are cut off before the base class
// tears the view down.
void FairyChangeItem::dispose() {
    stopRoll();
    mTick.clear();
    mTouches.clear();
    mAnswer.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::Fairy::view::change
