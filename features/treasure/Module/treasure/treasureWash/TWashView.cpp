/*
 * Runs the page where a player picks a hero, picks one of the worn treasures, locks attributes and
 * asks the server to wash the rest. The chosen treasure is kept as a world id in EmblemMgr's
 * T_Wash_Item and copied to select_dic, from which the slot cells take their check mark; the locks
 * live in TreasureMgr. Nearly every handler reads these models afresh, so a tap changes the model
 * first and then redraws. A wash goes through wash, levelFunc1 and levelFunc, and its outcome
 * comes back as a bus event that ends in showResult.
 */
#include "features/treasure/Module/treasure/treasureWash/TWashView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/display/Shown.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/treasure/Module/treasure/TreasurePageParts.h"
#include "features/treasure/Module/treasure/treasureWash/TWashItem.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::treasure::treasureWash {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using manager::TreasureMgr;
using Module::emblem::Manager::EmblemMgr;
using Module::Item::Main::ItemManager;

namespace {

constexpr int32_t TYPE_TREASURE = 8;
constexpr double STRIP_X = 60, STRIP_Y = 32;
constexpr double PRESS_SHIFT = 2, PRESS_SCALE = 0.95;
constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
constexpr double WORDS_SECONDS = 0.7;
constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void tip(const std::string& words) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(words),
                                                       true, -1, -1);
}

// An absent field counts as 0. Locks are looked up by attribute type and value, so every lock call
// on this page must convert both through this function to hit the same entry.
template <class T>
int32_t fieldValue(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

}  // namespace

TWashView::TWashView()
{
    setKey(PopKey::UI_TREASURE_WASH);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    loadClass({Module::emblem::wear::EmblemMer::LAYOUT, TWashItem::LAYOUT});
    setUiRPath(LAYOUT);
}

// The bus listeners capture this page, so they are dropped here too, for a page destroyed without
// dispose.
TWashView::~TWashView() { removeEvent(); }

void TWashView::onInitView() {
    _name = find<TextField>("_name");
    _atk = find<TextField>("_atk");
    _def = find<TextField>("_def");
    _hp = find<TextField>("_hp");
    _gou1 = getChildDeeply("_N_canvas_choose");
    _gou2 = getChildDeeply("_N_canvas_choose_2");
    _career = find<::common::uiComponents::Canvas>("_career");
    if (auto* one = find<TextField>("_touch_1")) {
        one->setTouchable(true);
        mTouches += engine::events::onTap(*one, [this] { touch1(); });
    }
    if (auto* two = find<TextField>("_touch_2")) {
        two->setTouchable(true);
        mTouches += engine::events::onTap(*two, [this] { touch2(); });
    }
    if (auto* button = getChildDeeply("_btn_wash")) mTouches += engine::events::onTap(*button, [this] { wash(); });
    _itemOwn = find<TextField>("_N_label_itemnum");
    _diamond = find<TextField>("_N_label_diamond_2");
    _lockCost = find<TextField>("_N_label_lock_2");
    // Rows and cells are numbered from 1, as in the layout names, and stored under that number; a
    // row missing from the layout stays null and is skipped everywhere.
    for (int32_t r = 1; r <= 4; ++r) {
        auto* rowObject = getChildDeeply("washmer_" + std::to_string(r));
        _washArr[r] = rowObject;
        if (!rowObject) continue;
        // The resting position is saved before any press can shift the row; touchWashAttri
        // restores it from here.
        mRowX[r] = rowObject->x();
        if (auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(rowObject))
            if (auto* label = find<TextField>("_N_label_sx", container)) label->setTouchable(true);
        mTouches +=
            rowObject->addEventListener(engine::events::TouchEvent::TOUCH,
                                        engine::events::EventListener([this, r, rowObject](engine::events::Event* e) {
                                            auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                                            if (!touch) return;
                                            if (touch->getTouch(rowObject, engine::events::TouchPhase::BEGAN))
                                                touchWashAttri(r, engine::events::TouchPhase::BEGAN);
                                            else if (touch->getTouch(rowObject, engine::events::TouchPhase::ENDED))
                                                touchWashAttri(r, engine::events::TouchPhase::ENDED);
                                        }));
    }
    for (int32_t j = 1; j <= 4; ++j) {
        auto cell = std::make_shared<TWashItem>();
        cell->mode = mode;
        cell->_isEquip = j;
        // The cell takes the place of the layout's item_1 to item_4 element; without such an
        // element it is still added to the page, so _equipArr has all four slots filled.
        if (auto* place = getChildDeeply("item_" + std::to_string(j)))
            replaceElement(cell, place);
        else
            skin()->addChild(cell);
        mTouches += cell->addEventListener(
            engine::events::TouchEvent::TOUCH,
            engine::events::EventListener([this, j, target = cell.get()](engine::events::Event* e) {
                auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                if (touch && touch->getTouch(target, engine::events::TouchPhase::ENDED)) touchEquip(j);
            }));
        _equipArr[j] = cell;
    }
    _merList = ::common::uiComponents::SimpleScroller::create<Module::Fairy::view::wear::FairyMercList>(nullptr);
    // chosenHero reads the selection under this same select_mode, so the strip and the page must
    // agree on it.
    _merList->mode = select_mode;
    _merList->setX(STRIP_X);
    _merList->setY(STRIP_Y);
    skin()->addChild(_merList);
    listenStrip(*_merList, [this](const Merc& merc) { touchMer(merc); });
    Type(1);
    addEvent();
    updateAll();
}

// Covers the page being opened again: onDeactive dropped the bus listeners, so they are registered
// anew and everything is redrawn. Before the layout exists this step is skipped, because
// onInitView does the same work at its end.
void TWashView::dataBuild() {
    if (layoutBuilt()) {
        addEvent();
        updateAll();
    }
    onDataCompleted();
}

// Remembers which way of paying is ticked: 1 shows the first mark, any other value the second.
// levelFunc sends the number with the wash request.
void TWashView::Type(int32_t type) {
    _type = type;
    if (layoutBuilt()) updateCost();
}

// The order matters: the hero is settled first because the later steps read chosenHero, and
// updateEquips comes before updateEquipInfo because it may replace the chosen treasure.
void TWashView::updateAll() {
    checkFirstMer();
    updateMerList();
    updateMercInfo();
    updateEquips();
    updateEquipInfo();
}

// The first selected hero id, or 0 when nothing is selected; callers treat 0 as no hero.
int32_t TWashView::chosenHero() const {
    const auto ids = _ylSelectManager->getSelections(select_mode);
    return ids.empty() ? 0 : static_cast<int32_t>(ids.front());
}

void TWashView::checkFirstMer() {
    pickStripHeroes();
}

void TWashView::updateMerList() {
    if (_merList) _merList->data()->update(stripRows(mMercs));
}

void TWashView::touchMer(const Merc& merc) {
    if (!merc) return;
    pickHero(merc);
    updateAll();
}

// Without a hero the method leaves the labels as they are. Name and career come from the hero's
// config row, the three numbers from its extra info, and each part is filled independently if its
// source exists.
void TWashView::updateMercInfo() {
    const int32_t id = chosenHero();
    auto hero = id > 0 ? _ylManager->getBaseInfoByMercId(static_cast<Socket::MercId>(id)) : nullptr;
    if (!hero) return;
    auto row = _ylManager->getMercInitCfgVo(hero->mercCfgId);
    if (_name && row) {
        _name->setText(row->name);
        _name->setColor(::common::Consts::Color::StarColor(row->star));
    }
    if (auto stats = _ylManager->getExInfoByMercId(hero->mercId)) {
        if (_atk) _atk->setText(std::to_string(stats->h_att));
        if (_def) _def->setText(std::to_string(stats->i_def));
        if (_hp) _hp->setText(std::to_string(stats->e_maxHp));
    }
    showCareer(_career, row ? row->zhuanzhi : -1);
}

// Keeps the choice valid for the current hero. If the hero's worn ids are 11 and 12 while
// T_Wash_Item is still 7 from another hero, the choice becomes 11; with nothing worn it becomes 0.
void TWashView::updateEquips() {
    const int32_t hero = chosenHero();
    const auto worn = hero > 0 ? _itemManager->get_role_treasure_only(hero) : ItemManager::BaseList{};
    // Cell j takes the list entry at index j, so index 0 is not drawn, and a list that is too
    // short gives an empty cell.
    auto slot = [&](size_t i) { return i < worn.size() ? worn[i] : nullptr; };
    const auto ids = wornTreasureIds(worn);
    auto emblems = EmblemMgr::getInstance();
    if (std::find(ids.begin(), ids.end(), emblems->T_Wash_Item) == ids.end()) {
        emblems->T_Wash_Item = ids.empty() ? 0 : ids.front();
        // Copies the new choice to select_dic before the cells below receive their items, since
        // TWashItem::isChosen compares against that map.
        updateEquipInfo();
    }
    for (size_t j = 1; j <= 4; ++j)
        if (_equipArr[j]) _equipArr[j]->setInfo(slot(j));
}

// An empty slot, or an item whose config is not of the treasure type, leaves the choice unchanged.
// updateEquipInfo runs before updateEquips so that the cells are refreshed against the new choice.
void TWashView::touchEquip(int32_t slot) {
    auto* target = cell(slot);
    if (!target || !target->vo()) return;
    auto cfg = _itemManager->get_cfg(target->vo()->cfg_id);
    if (!cfg || cfg->type_1 != TYPE_TREASURE) return;
    EmblemMgr::getInstance()->T_Wash_Item = target->vo()->world_id;
    updateEquipInfo();
    updateEquips();
}

void TWashView::updateEquipInfo() {
    auto emblems = EmblemMgr::getInstance();
    const int32_t chosen = emblems->T_Wash_Item;
    // Written even before the layout is built, so the check mark's source is never behind
    // T_Wash_Item.
    emblems->select_dic[mode] = chosen;
    if (!layoutBuilt()) return;
    auto item = _itemManager->get_item_by_id(chosen);
    const auto texts =
        item ? _itemManager->get_color_attri_format_with_top(item->attri) : std::vector<ItemManager::ColorText>{};
    auto model = TreasureMgr::getInstance();
    for (int32_t r = 1; r <= 4; ++r) {
        auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(_washArr[r]);
        if (!container) continue;
        auto* icon = find<::common::uiComponents::BitmapEx>("_N_bitmap_lock", container);
        auto* label = find<TextField>("_N_label_sx", container);
        // Row r shows attribute r - 1. With three attributes, row 4 looks at index 3, finds
        // nothing, and has its lock icon hidden and its text emptied.
        const size_t at = static_cast<size_t>(r - 1);
        const auto attri = item && at < item->attri.size() ? item->attri[at] : nullptr;
        if (!attri || at >= texts.size()) {
            setShown(icon, false);
            if (label) label->setText("");
            continue;
        }
        if (icon) {
            icon->setVisible(true);
            const bool locked = model->checkIsLock(chosen, fieldValue(attri->type), fieldValue(attri->value));
            icon->autoSearchTexture(locked ? LOCKED : UNLOCKED, ATLAS);
        }
        if (label) {
            label->setText(texts[at].text);
            label->setColor(texts[at].color);
        }
    }
    updateCost();
}

// Besides the texts this sets the two payment marks, so it must run after a change of _type as
// well as after a change of treasure or locks.
void TWashView::updateCost() {
    const int32_t chosen = EmblemMgr::getInstance()->T_Wash_Item;
    if (_itemOwn)
        _itemOwn->setText("(" + text(TEXT_OWN) + ":" +
                          std::to_string(_itemManager->get_num_by_type(MATERIAL_TYPE1, MATERIAL_TYPE2)) + ")");
    if (_diamond)
        _diamond->setText(GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_WASH_PRICE).toString());
    if (_lockCost) _lockCost->setText(std::to_string(TreasureMgr::getInstance()->getLockCost(chosen)));
    setShown(_gou1, _type == 1);
    setShown(_gou2, _type != 1);
}

// A press shifts and shrinks the row; the release restores it and toggles the lock of its
// attribute. Positions are set from mRowX, not added to the current x: a row resting at 100 goes
// to 102 however often a press begins, and back to 100.
void TWashView::touchWashAttri(int32_t r, const char* phase) {
    auto* rowObject = row(r);
    if (!rowObject) return;
    // Compared as text, because comparing the two char pointers would test addresses instead of
    // the phase name.
    if (std::string_view(phase) == engine::events::TouchPhase::BEGAN) {
        rowObject->setX(mRowX[r] + PRESS_SHIFT);
        rowObject->setScaleX(PRESS_SCALE);
        rowObject->setScaleY(PRESS_SCALE);
        return;
    }
    if (std::string_view(phase) != engine::events::TouchPhase::ENDED) return;
    // Back to where the layout put it, also after a press that never ended here.
    rowObject->setX(mRowX[r]);
    rowObject->setScaleX(1);
    rowObject->setScaleY(1);
    const int32_t chosen = EmblemMgr::getInstance()->T_Wash_Item;
    auto item = _itemManager->get_item_by_id(chosen);
    const size_t at = static_cast<size_t>(r - 1);
    if (!item || at >= item->attri.size() || !item->attri[at]) return;
    const auto& attri = item->attri[at];
    auto model = TreasureMgr::getInstance();
    const int32_t kind = fieldValue(attri->type), value = fieldValue(attri->value);
    // The state wanted after this tap, the opposite of the present one. It is kept in a variable
    // because the model changes in the next step and the tip below still needs to know the
    // direction.
    const bool lock = !model->checkIsLock(chosen, kind, value);
    if (lock)
        model->setWashLock(chosen, kind, value);
    else
        model->dsetWashLock(chosen, kind, value);
    // Redraws the lock icon and the lock cost from the changed model. The tip appears when
    // locking, not when unlocking, and quotes the cost read after the lock was set.
    updateEquipInfo();
    if (lock) tip(LOCK_TIP_BEFORE + std::to_string(model->getLockCost(chosen)) + LOCK_TIP_AFTER);
}

void TWashView::wash() {
    auto item = _itemManager->get_item_by_id(EmblemMgr::getInstance()->T_Wash_Item);
    if (!item) return tip(text(TEXT_NO_TREASURE));
    levelFunc1(nullptr);
}

// Decides whether the player must confirm. An attribute counts when it is unlocked and its
// w_quality is above VALUABLE_QUALITY; one exactly at that limit, or a locked one, raises no
// question.
void TWashView::levelFunc1(::common::uiComponents::CloseEvent*) {
    const int32_t chosen = EmblemMgr::getInstance()->T_Wash_Item;
    auto item = _itemManager->get_item_by_id(chosen);
    _hasHight = false;
    auto model = TreasureMgr::getInstance();
    if (item)
        for (const auto& attri : item->attri)
            if (attri && !model->checkIsLock(chosen, fieldValue(attri->type), fieldValue(attri->value)) &&
                fieldValue(attri->w_quality) > VALUABLE_QUALITY)
                _hasHight = true;
    // A null event tells levelFunc that no question was asked, which it must distinguish from an
    // answer.
    if (!_hasHight) return levelFunc(nullptr);
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_ASK_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_CANCEL)));
    Alert::show(
        text(TEXT_ASK), Alert::OK | Alert::CANCEL, [this](::common::uiComponents::CloseEvent* e) { levelFunc(e); },
        true, ALERT_WIDTH, ALERT_HEIGHT, labels);
}

// Sends the request, either directly with a null event or as the answer to the question, where
// anything but OK stops it. The treasure and its locks are read again here, and nothing is sent if
// the item no longer exists.
void TWashView::levelFunc(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail != Alert::OK) return;
    const int32_t chosen = EmblemMgr::getInstance()->T_Wash_Item;
    auto item = _itemManager->get_item_by_id(chosen);
    if (!item) return;
    auto model = TreasureMgr::getInstance();
    std::vector<controller::TreasureCtrl::Attri> locked;
    for (const auto& attri : item->attri)
        if (attri && model->checkIsLock(chosen, fieldValue(attri->type), fieldValue(attri->value)))
            locked.push_back(attri);
    // The last argument is 1 when the player confirmed the question and 0 when none was needed.
    controller::TreasureCtrl::getInstance()->request_wash(chosen, _type, locked, event ? 1 : 0);
}

// Plays the result on the cell that holds the chosen treasure. If none of the four cells shows it,
// neither words nor clip appear.
void TWashView::showResult(bool success) {
    const int32_t chosen = EmblemMgr::getInstance()->T_Wash_Item;
    TWashItem* target = nullptr;
    for (int32_t j = 1; j <= 4; ++j)
        if (auto* c = cell(j); c && c->vo() && c->vo()->world_id == chosen) target = c;
    if (!target) return;
    flutterResult(text(success ? TEXT_DONE : TEXT_FAILED), success, WORDS_SECONDS);
    target->PlayEffect(success ? 1 : 0);
}

// Accepts slots 1 to 4 and gives null for any other number, so callers must check the result.
TWashItem* TWashView::cell(int32_t slot) const {
    return slot >= 1 && slot <= 4 ? _equipArr[static_cast<size_t>(slot)].get() : nullptr;
}

engine::display::DisplayObject* TWashView::row(int32_t r) const {
    return r >= 1 && r <= 4 ? _washArr[static_cast<size_t>(r)] : nullptr;
}

// Both onInitView and dataBuild call this, so old listeners are removed first; otherwise one event
// would be handled twice.
void TWashView::addEvent() {
    removeEvent();
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] {
                                          // updateEquips goes first because the change may have
                                          // taken away the chosen treasure. The explicit
                                          // updateEquipInfo is still needed when the choice stands
                                          // but its attributes changed.
                                          updateEquips();
                                          updateEquipInfo();
                                      }));
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener([this] { updateMercInfo(); }));
    mBus += GameDispatcher::addNotify(
        Module::emblem::EmblemInstance::EMBLEM_ITEM_ADVANCE_RESULT,
        runtime::Listener([this](::common::Events::ParamEvent* e) { showResult(e->data().toBoolean()); }));
}

// Drops the bus listeners but not mTouches: the touch handlers are attached once in onInitView and
// must survive until dispose for the page to work when reopened.
void TWashView::removeEvent() { mBus.clear(); }

void TWashView::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

// The touch handlers hold raw pointers to rows and cells, so they are cleared before the cells are
// disposed, and the base class is disposed last.
void TWashView::dispose() {
    removeEvent();
    mTouches.clear();
    for (auto& cell : _equipArr)
        if (cell) cell->dispose();
    ContentView::dispose();
}

}  // namespace Module::treasure::treasureWash
