/*
 * Runs the equipment window: one bag grid for equipment and one for treasures, the hero strip,
 * four worn slots, the details of the chosen item and the action buttons. Touches change the
 * selection, held as ITEM_ID and MER_ID here and as _ItemID and _mercBase in EquipMgr for the
 * cells; the update methods then redraw from the item and hero managers. updateMerc has to run
 * before updateEquip, because the comparison arrow reads MER_ID. Selling and locking go out
 * through ItemController. Bus listeners are attached on leaving the pool and removed on return.
 */
#include "features/equip/Module/Equip/view/EquipView.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Shown.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/equip/Module/Equip/view/EquipItem.h"
#include "features/equip/Module/Equip/view/EquipList.h"
#include "features/equip/Module/Equip/view/EquipMerList.h"
#include "features/gem/Module/treasure/manager/TreasureMgr.h"
#include "features/gem/Module/treasure/vo/TreasureAttriCfg.h"
#include "features/gem/Module/treasure/vo/TreasureLockCfg.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/CompareSort.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/ColorTxt2.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Equip::view {

using ::common::Consts::Color;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using ::common::uiComponents::Scale9Button;
using engine::display::DisplayObject;
using engine::events::TouchEvent;
using engine::text::TextField;
using Module::Item::Main::ItemController;
using Module::Item::Main::ItemManager;
using YingLingNew::Start::model::YLStartManager;

namespace {

constexpr double LIST_X = 213, LIST_Y = 252;
constexpr double SLOT_X = 180, SLOT_STEP = 105, SLOT_Y = 140;
constexpr double POP_OFFSET = 80, POP_LEFT = 120, POP_UP = 50, POP_MAX_X = 550, POP_MAX_Y = 450;
constexpr double SLOT_POP_X = 80, SLOT_POP_Y = 85, SLOT_MAX_X = 450, SLOT_LEFT = 10;
constexpr double DES_X = 35;
// Bounds both the menu's buttons _btn1 to _btn3 and the qualities onekeySell accepts. Raising it
// needs a further button in the layout and further text ids in sequence.
constexpr int32_t MENU_QUALITIES = 3;
constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
constexpr const char* ATLAS_MAIN = "main";
constexpr const char* LOCKED_TEXTURE = "equip_icon_lock01";
constexpr const char* UNLOCKED_TEXTURE = "equip_icon_lock02";
constexpr const char* TEAM_TEXTURE = "YL_icon_czz";
constexpr const char* MATE_TEXTURE = "little_icon_xhb";

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void warn(const std::string& content) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(content),
                                                       true, -1, -1);
}

runtime::Value labels(int32_t ok, int32_t cancel) {
    auto para = runtime::Value::object();
    para.set(Alert::OK_LABEL_KEY, runtime::Value(text(ok)));
    para.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(cancel)));
    return para;
}

}  // namespace

EquipView::EquipView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    // The cell layout is requested along with the panel's own, because onInitView creates four
    // EquipItem cells straight away.
    loadClass({EquipItem::LAYOUT});
    setUiRPath(LAYOUT);
}

EquipView::~EquipView() { removeEvent(); }

runtime::Subscription EquipView::tap(DisplayObject* target, std::function<void()> fn) {
    // A part the layout lacks gives an empty subscription, so callers can pass the result of a
    // lookup without testing it.
    if (!target) return {};
    return engine::events::onTap(*target, std::move(fn));
}

TextField* EquipView::field(const std::string& name) const { return find<TextField>(name); }

void EquipView::onInitView() {
    _list = std::make_shared<EquipList>();
    _t_list = std::make_shared<EquipList>();
    // Both grids lie on the same spot and share clickCard as their handler; setListType shows one
    // of them at a time.
    for (const auto& list : {_list, _t_list}) {
        list->setX(LIST_X);
        list->setY(LIST_Y);
        list->IsResetScrollPos = false;
        skin()->addChild(list);
        mTouches += list->addEventListener(
            EquipList::SELECT,
            engine::events::EventListener(
                [this](engine::events::Event*, const runtime::Value& data) { clickCard(EquipList::unbox(data)); }));
    }
    _lock = getChildDeeply("_N_bitmap_lock");
    mTouches += tap(find<TextField>("_lock_touch"), [this] { touchlock(); });
    if (auto* head = getChildDeeply("_listhead")) {
        _merList = ::common::uiComponents::SimpleScroller::create<EquipMerList>(head);
        listenStrip(*_merList, [this](const Merc& merc) { clickMer(merc); });
    }
    _name = find<TextField>("_name");
    _itemName = find<TextField>("_itemName");
    _gold = find<TextField>("_gold");
    _value = find<TextField>("_value");
    _num = find<TextField>("_N_label_num");
    if (_num) _num->setText("");
    _numBg = getChildDeeply("_N_canvas_numbg");
    setShown(_numBg, false);
    if (auto* des = find<TextField>("_des")) {
        _des = ::common::Consts::ColorTxt2::create(des, 3);
        _des->setX(DES_X);
    }
    _sell = getChildDeeply("_sell");
    if (_sell) {
        // Added to the skin after the grids, so that the menu is drawn above them. _btnTab is
        // added again further down for the same reason, after the worn slots.
        skin()->addChild(std::static_pointer_cast<DisplayObject>(_sell->shared_from_this()));
        _sell->setVisible(false);
        auto* menu = dynamic_cast<engine::display::DisplayObjectContainer*>(_sell);
        for (int32_t q = 1; q <= MENU_QUALITIES; ++q) {
            auto* button = find<Scale9Button>("_btn" + std::to_string(q), menu);
            if (!button) continue;
            // The label ids run in sequence: q = 3 takes TEXT_QUALITY_1 + 2.
            button->setText(text(TEXT_QUALITY_1 + q - 1));
            mTouches += tap(button, [this, q] { onekeySell(q); });
        }
    }
    _choose = getChildDeeply("_N_canvas_choose");
    _choose2 = getChildDeeply("_N_canvas_choose2");
    mTouches += tap(getChildDeeply("_N_btn_zb"), [this] { setListType(1); });
    mTouches += tap(_choose, [this] { setListType(1); });
    mTouches += tap(getChildDeeply("_N_btn_bw"), [this] { setListType(2); });
    mTouches += tap(_choose2, [this] { setListType(2); });
    _btnTab = getChildDeeply("_btnTab");
    setShown(_btnTab, false);
    // The quality menu and the action pop-up hold buttons named like the panel's own.
    auto button = [this](const std::string& name, DisplayObject* inside) -> Scale9Button* {
        std::vector<Scale9Button*> all;
        getClassChildren(all, skin().get());
        for (auto* b : all) {
            if (b->name() != name) continue;
            bool inSell = false, inTab = false;
            // Climbs through all ancestors, because a button may sit several levels deep inside
            // the menu or the pop-up.
            for (auto* p = b->parent(); p; p = p->parent()) {
                inSell = inSell || p == _sell;
                inTab = inTab || p == _btnTab;
            }
            // With inside null the button must lie outside both containers; with _btnTab it must
            // lie within the pop-up. This keeps _btn1 of the quality menu from being taken for the
            // wear button.
            if (inside ? (inside == _btnTab ? inTab : false) : (!inSell && !inTab)) return b;
        }
        return nullptr;
    };
    if (auto* oneKey = button("_btn", nullptr)) {
        oneKey->setText(text(TEXT_ONE_KEY));
        mTouches += tap(oneKey, [this] { _btnTouchHandler(); });
    }
    _btn1 = button("_btn1", _btnTab);
    if (_btn1) {
        _btn1->setText(text(TEXT_WEAR));
        mTouches += tap(_btn1, [this] { onTouchBtn1(); });
    }
    // The sell button is looked up outside the pop-up, so it stays on the panel when
    // onCloseHandler hides _btnTab.
    _btn2 = button("_btn2", nullptr);
    if (_btn2) {
        _btn2->setText(text(TEXT_SELL));
        mTouches += tap(_btn2, [this] { onTouchBtn2(); });
    }
    _career = getChildDeeply("_career");
    _valueTab = getChildDeeply("_valueTab");
    if (auto* tab = dynamic_cast<engine::display::DisplayObjectContainer*>(_valueTab)) {
        // Searched within _valueTab only, because the hero's stat texts bear the same names. The
        // lookup below leaves these three out in turn, so these pointers must be set first.
        _iconAtk = getChildDeeply("_atk", tab);
        _iconDef = getChildDeeply("_def", tab);
        _iconHp = getChildDeeply("_hp", tab);
    }
    // The hero's stat texts lie outside the value sprite.
    auto outside = [this](const std::string& name) -> TextField* {
        std::vector<TextField*> all;
        getClassChildren(all, skin().get());
        for (auto* f : all)
            if (f->name() == name && f != _iconAtk && f != _iconDef && f != _iconHp) return f;
        return nullptr;
    };
    _atk = outside("_atk");
    _def = outside("_def");
    _hp = outside("_hp");
    _goldIcon = getChildDeeply("_gold_icon");
    _cz_tips = getChildDeeply("_N_bitmapex_team");
    for (int32_t i = 1; i <= 4; ++i) {
        auto cell = std::make_shared<EquipItem>();
        // A number from 1 to 4 marks a worn slot, which EquipItem::masked never covers. It has to
        // be set before the cell is given a record.
        cell->_isEquip = i;
        cell->setInfo(nullptr);
        cell->setX(SLOT_X + (i - 1) * SLOT_STEP);
        cell->setY(SLOT_Y);
        skin()->addChild(cell);
        mTouches += tap(cell.get(), [this, i] { touchEquip(i); });
        _equipArr[i] = cell;
    }
    if (_btnTab) skin()->addChild(std::static_pointer_cast<DisplayObject>(_btnTab->shared_from_this()));
    setListType(1);
    checkMer();
    updateList();
    updateMerList();
    updateMerc();
    updateEquip();
}

// ---------------------------------------------------------------- order and values

int32_t EquipView::sort_equip(const Item& a, const Item& b) {
    auto items = ItemManager::getInstance();
    auto ca = a ? items->get_cfg(a->cfg_id) : nullptr;
    auto cb = b ? items->get_cfg(b->cfg_id) : nullptr;
    return compareEquip(a.get(), ca.get(), b.get(), cb.get());
}

int32_t EquipView::compareEquip(const Module::Item::Record::ItemBase* a, const Module::Item::Record::ItemCfg* ca,
                                const Module::Item::Record::ItemBase* b, const Module::Item::Record::ItemCfg* cb) {
    // A result of -1 puts a before b. Items without a definition go to the end; then higher
    // type_1, quality and level come first, then lower type_2 and career, then higher id and
    // world_id. A quality 5 piece of level 30 thus precedes a quality 4 piece of level 60.
    if (!ca) return 1;
    if (!cb) return -1;
    if (ca->type_1 != cb->type_1) return ca->type_1 > cb->type_1 ? -1 : 1;
    if (ca->quality != cb->quality) return ca->quality > cb->quality ? -1 : 1;
    if (ca->level != cb->level) return ca->level > cb->level ? -1 : 1;
    if (ca->type_2 != cb->type_2) return ca->type_2 < cb->type_2 ? -1 : 1;
    if (ca->career != cb->career) return ca->career < cb->career ? -1 : 1;
    if (ca->id != cb->id) return ca->id > cb->id ? -1 : 1;
    // Both records can be dereferenced here, since a definition is looked up only through an
    // existing record and both definitions were found above.
    if (a->world_id != b->world_id) return a->world_id > b->world_id ? -1 : 1;
    return 1;
}

// Gives the one figure by which two pieces of the same part are compared. A treasure adds its
// strengthening: strong 5 with a row value of 12 and att 100 gives 5 * 12 + 100 = 160. Other items
// count only the base stat; parts 3 and 4 both count hp. An item without a definition gives 0.
int32_t EquipView::mainValue(const Module::Item::Record::ItemBase& item) {
    auto cfg = ItemManager::getInstance()->get_cfg(item.cfg_id);
    if (!cfg) return 0;
    int32_t value = 0;
    if (cfg->type_1 == TYPE_TREASURE)
        if (auto row = Module::treasure::manager::TreasureMgr::getInstance()->getLvAttriCfg(cfg->type_2, cfg->quality))
            value = item.strong * row->value;
    switch (cfg->type_2) {
        case 1: return value + cfg->att;
        case 2: return value + cfg->def;
        case 3:
        case 4: return value + cfg->hp;
        default: return value;
    }
}

// ---------------------------------------------------------------- refreshing

std::vector<EquipView::Item> EquipView::wornList(int32_t hero) const {
    // The open tab decides whether equipment or treasures are returned, so the four slots and the
    // arrow both follow _listType. A hero id below 1 means no hero and gives an empty list.
    if (hero < 1) return {};
    auto items = ItemManager::getInstance();
    return _listType == 1 ? items->get_role_equipments(hero) : items->get_role_treasure_only(hero);
}

void EquipView::checkMer() { pickStripHeroes(); }

void EquipView::updateMerList() {
    if (_merList) _merList->data()->update(stripRows(mMercs));
}

void EquipView::updateMerc() {
    auto equip = manager::EquipMgr::getInstance();
    // Reset before the lookup, so that if no hero is found the cells see null and draw no red
    // cover.
    equip->_mercBase.reset();
    setShown(_cz_tips, false);
    auto store = YLStartManager::getInstance();
    const int32_t id = chosenHero();
    auto hero = id > 0 ? store->getBaseInfoByMercId(static_cast<Socket::MercId>(id)) : nullptr;
    if (!hero) {
        // Zero tells clickCard that nobody can wear the item, and makes wornList return nothing
        // for the comparison that showItemInfo starts next.
        MER_ID = 0;
        clearTxt({_name, _atk, _def, _hp});
        setShown(_career, false);
        showItemInfo(ItemManager::getInstance()->get_item_by_id(ITEM_ID));
        return;
    }
    equip->_mercBase = hero;
    MER_ID = static_cast<int32_t>(hero->mercId);
    auto row = store->getMercInitCfgVo(hero->mercCfgId);
    showHeroName(_name, row.get());
    // The value 1 gets the team mark and any higher value the mate mark; at 0 the mark stays
    // hidden, as set at the top.
    if (hero->isChuZhan > 0) {
        if (auto* team = dynamic_cast<::common::uiComponents::BitmapEx*>(_cz_tips)) {
            team->autoSearchTexture(hero->isChuZhan == 1 ? TEAM_TEXTURE : MATE_TEXTURE, ATLAS_MAIN);
            team->setVisible(true);
        }
    }
    showHeroStats(_atk, _def, _hp, store->getExInfoByMercId(hero->mercId).get());
    if (auto* career = dynamic_cast<::common::uiComponents::Canvas*>(_career)) {
        const auto& icons = ::common::Consts::Global::CAREER_ICON();
        const int32_t code = row ? row->zhuanzhi : -1;
        // zhuanzhi is used as an index into CAREER_ICON, with -1 standing for a missing row. The
        // entry itself is tested last because it is dereferenced when the style is set.
        const bool known = code >= 0 && static_cast<size_t>(code) < icons.size() && icons[code];
        career->setVisible(known);
        if (known) career->setStyle(*icons[code]);
    }
}

void EquipView::updateList() {
    if (!layoutBuilt()) return;
    auto items = ItemManager::getInstance();
    auto fill = [&items](EquipList* list, std::vector<Item> records) {
        if (!list) return;
        // The definitions are looked up once per record, not once per comparison.
        std::vector<std::pair<Item, const Module::Item::Record::ItemCfg*>> keyed;
        keyed.reserve(records.size());
        for (auto& record : records) {
            auto cfg = record ? items->get_cfg(record->cfg_id) : nullptr;
            keyed.emplace_back(std::move(record), cfg.get());  // the store keeps its definitions
        }
        runtime::sortByComparator(keyed, [](const auto& a, const auto& b) {
            return compareEquip(a.first.get(), a.second, b.first.get(), b.second);
        });
        auto array = std::make_shared<runtime::Array>();
        array->reserve(keyed.size());
        for (const auto& [record, cfg] : keyed) array->push_back(EquipList::box(record));
        list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(array));
    };
    // Both grids are refilled whichever tab is open, so the hidden one is up to date as well.
    fill(_list.get(), items->get_equipments());
    fill(_t_list.get(), items->get_treasure(false));
    if (_num) _num->setText("");
    setShown(_numBg, false);
}

void EquipView::updateEquip() {
    if (!layoutBuilt()) return;
    const int32_t hero = chosenHero();
    const auto worn = wornList(hero);
    std::vector<int32_t> ids;
    for (size_t i = 0; i < worn.size() && i <= 4; ++i)
        if (worn[i]) ids.push_back(worn[i]->world_id);
    auto items = ItemManager::getInstance();
    auto item = items->get_item_by_id(ITEM_ID);
    // The choice is dropped when the item no longer exists or is worn by a hero other than the one
    // shown; a bag item, with role_id 0, stays chosen across heroes. If item 900 belongs to the
    // previous hero and the new one wears 950 first, ITEM_ID becomes 950, or 0 when nothing is
    // worn.
    if (!item || (item->role_id > 0 && std::find(ids.begin(), ids.end(), item->world_id) == ids.end())) {
        ITEM_ID = ids.empty() ? 0 : ids.front();
        manager::EquipMgr::getInstance()->_ItemID = ITEM_ID;
    }
    // Comes after the choice is settled, because the refilled cells compare their item with
    // _ItemID for the tick.
    updateList();
    showItemInfo(items->get_item_by_id(ITEM_ID));
    // Slot i takes worn[i], so the list's index is the slot number and index 0 has no cell. A list
    // of size 3 fills slots 1 and 2 and empties slots 3 and 4.
    for (int32_t i = 1; i <= 4; ++i)
        if (_equipArr[i]) _equipArr[i]->setInfo(static_cast<size_t>(i) < worn.size() ? worn[i] : nullptr);
}

void EquipView::updateAll() {
    checkMer();
    updateMerc();
    updateList();
    updateMerList();
    updateEquip();
    // Shows the arrow once more with the value the comparison left in _jt.
    setJt(_jt);
}

void EquipView::setListType(int32_t n) {
    // Set before updateEquip, which reads it through wornList to fill the slots. Any value other
    // than 1 means the treasure tab.
    _listType = n;
    setShown(_list.get(), n == 1);
    setShown(_choose, n == 1);
    setShown(_t_list.get(), n != 1);
    setShown(_choose2, n != 1);
    updateEquip();
}

// ---------------------------------------------------------------- details and comparison

void EquipView::showItemInfo(const Item& item) {
    // Everything optional is hidden first, so neither the early return nor a missing part leaves
    // an icon of the item shown before.
    setShown(_iconAtk, false);
    setShown(_iconDef, false);
    setShown(_iconHp, false);
    setShown(_goldIcon, false);
    setShown(_lock, false);
    stopEffect();
    auto cfg = item ? ItemManager::getInstance()->get_cfg(item->cfg_id) : nullptr;
    if (!cfg) {
        // An item that is gone, sold for example, also ends the selection, so the sell button then
        // finds ITEM_ID below 1 and does nothing.
        ITEM_ID = 0;
        clearTxt({_itemName, _gold, _value});
        if (_des) _des->setTxtArr({});
        return;
    }
    // Must be set before judgeEquip runs, which recognises a worn item by comparing ids with
    // ITEM_ID.
    ITEM_ID = item->world_id;
    mLockTexture = item->state == Module::Item::Record::ItemBase::STATE_LOCKED ? LOCKED_TEXTURE : UNLOCKED_TEXTURE;
    if (auto* lock = dynamic_cast<::common::uiComponents::BitmapEx*>(_lock)) {
        lock->autoSearchTexture(mLockTexture, ATLAS_MAIN);
        lock->setVisible(true);
    }
    auto items = ItemManager::getInstance();
    std::vector<ItemManager::ColorText> lines;
    std::string name;
    if (cfg->type_1 == TYPE_TREASURE) {
        name = cfg->name + " +" + std::to_string(item->strong);
        std::vector<ItemManager::TreasureLockRow> rows;
        for (const auto& row : Module::treasure::manager::TreasureMgr::getInstance()->getLockCfgArr(item->cfg_id))
            rows.push_back({row->level, row->type1, row->value1, row->type2, row->value2});
        // The treasure's lock rows are formatted against its strengthening level and come first;
        // the item's own attributes follow in the same text.
        lines = items->get_treasure_color_attri_format_one(item->strong, rows);
        auto more = items->get_color_attri_format(item->attri);
        lines.insert(lines.end(), more.begin(), more.end());
    } else {
        name = cfg->name + "（Lv." + std::to_string(cfg->level) + "）";
        lines = items->get_color_attri_format(item->attri);
    }
    if (_itemName) {
        _itemName->setText(name);
        _itemName->setColor(Color::StarColor(cfg->quality));
    }
    if (_des) showLines(*_des, lines);
    if (_gold) _gold->setText(std::to_string(cfg->silver));
    const int32_t part = cfg->type_2;
    if (part >= 1 && part <= 4) {
        const int32_t value = mainValue(*item);
        if (_value) _value->setText(std::to_string(value));
        // Parts 3 and 4 share the hp icon, just as mainValue takes hp for both.
        setShown(part == 1 ? _iconAtk : part == 2 ? _iconDef : _iconHp, true);
        judgeEquip(part, value);
    } else {
        // No main value: no text and no arrow, rather than the last item's.
        if (_value) _value->setText("");
        // The arrow itself was stopped at the top; clearing _jt keeps updateAll from passing on
        // the value of the item before.
        _jt = 0;
    }
    setShown(_goldIcon, true);
}

// Compares the chosen item's main value with the piece the hero wears on the same part. A value of
// 160 against 120 sets arrow 1, 100 against 120 sets arrow 2, and equal values leave _jt at 0.
void EquipView::judgeEquip(int32_t part, int32_t value) {
    const auto worn = wornList(MER_ID);
    stopEffect();
    _jt = 0;
    // A piece the hero already wears is not compared with itself and gets no arrow.
    for (const auto& w : worn)
        if (w && w->world_id == ITEM_ID) return;
    auto items = ItemManager::getInstance();
    for (const auto& w : worn) {
        if (!w) continue;
        auto cfg = items->get_cfg(w->cfg_id);
        if (!cfg || cfg->type_2 != part) continue;
        const int32_t other = part >= 1 && part <= 4 ? mainValue(*w) : value;
        if (value > other) setJt(1);
        if (value < other) setJt(2);
        // The first worn piece of the same part settles the matter, even when the values are equal
        // and no arrow is set.
        return;
    }
    // Reached when nothing is worn on that part: any positive value is then a gain.
    if (value > 0) setJt(1);
}

void EquipView::setJt(int32_t n) {
    _jt = n;
    // The value is remembered in either case, but the arrow is drawn only when there is a skin to
    // put it on.
    if (skin())
        mArrow.show(*this, n);
    else
        stopEffect();
}

void EquipView::stopEffect() { mArrow.stop(); }

// ---------------------------------------------------------------- selections

void EquipView::setButton(Scale9Button* button, bool on) {
    if (!button) return;
    button->setTouchable(on);
    button->setFontColor(on ? FONT_ON : FONT_OFF);
}

void EquipView::openActions() {
    // Count and subscription start afresh, so opening the pop-up for a second item neither leaves
    // two stage listeners nor counts earlier touches.
    _touchTimes = 0;
    mStageTouch.cancel();
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) return;
    mStageTouch = engine::events::onTap(*stage, [this](TouchEvent& e) { onCloseHandler(&e); });
}

void EquipView::clickCard(const Item& item) {
    if (item) {
        // Set before the lists are refilled, because the cells read it for their tick.
        manager::EquipMgr::getInstance()->_ItemID = item->world_id;
        // The refresh below would otherwise take the touched item for a stale choice
        // (the details still show the previous one) and clear its tick.
        if (item->world_id >= 1) ITEM_ID = item->world_id;
        updateList();
        updateEquip();
    }
    if (!item || item->world_id < 1) return;
    EquipList* showing = _listType != 1 ? _t_list.get() : _list.get();
    if (showing && _btnTab) {
        const auto& cell = showing->LastTouchedItem();
        auto* box = showing->spItemsContainer();
        // The cell's position is relative to the item container and that one's to the list, so the
        // three are added up to place the pop-up in the panel.
        const double baseX = showing->x() + (box ? box->x() : 0) + (cell ? cell->x() : 0);
        const double baseY = showing->y() + (box ? box->y() : 0) + (cell ? cell->y() : 0);
        // The pop-up normally opens 80 right and 80 below the cell's origin and flips over near
        // the edge. For a base of 500, 400 the sums 580 and 480 pass the limits 550 and 450, so it
        // goes to 380, 350.
        double x = baseX + POP_OFFSET, y = baseY + POP_OFFSET;
        if (x > POP_MAX_X) x = baseX - POP_LEFT;
        if (y > POP_MAX_Y) y = baseY - POP_UP;
        _btnTab->setX(x);
        _btnTab->setY(y);
    }
    if (_btn1) _btn1->setText(text(TEXT_WEAR));
    // The rule of the touched cell's red cover.
    const bool usable = !EquipItem::masked(*item, 0) && MER_ID != 0;
    // masked answers false when there is no hero, hence the extra test of MER_ID. An item the hero
    // cannot wear opens no pop-up, yet the sell button is still switched on below.
    setShown(_btnTab, usable);
    setButton(_btn1, usable);
    setButton(_btn2, true);
    openActions();
    showItemInfo(item);
    // Only an item still in the new state is reported, so touching it again in another state sends
    // nothing.
    if (item->state == Module::Item::Record::ItemBase::STATE_NEW)
        ItemController::getInstance()->set_tip(item->world_id);
}

void EquipView::touchEquip(int32_t slot) {
    auto* cell = this->slot(slot);
    if (!cell || !cell->vo()) return;
    // Held as an own shared pointer, since updateEquip gives the slot cells new records while this
    // method still needs the touched one.
    const Item item = cell->vo();
    manager::EquipMgr::getInstance()->_ItemID = item->world_id;
    updateList();
    updateEquip();
    if (_btnTab) {
        // The slots stand at 180, 285, 390 and 495, so only the fourth passes 450: its pop-up goes
        // to 485, that of the third to 470.
        _btnTab->setX(cell->x() > SLOT_MAX_X ? cell->x() - SLOT_LEFT : cell->x() + SLOT_POP_X);
        _btnTab->setY(cell->y() + SLOT_POP_Y);
        _btnTab->setVisible(true);
    }
    if (_btn1) _btn1->setText(text(TEXT_TAKE_OFF));
    setButton(_btn1, true);
    // A worn piece cannot be sold from here; it has to be taken off first.
    setButton(_btn2, false);
    openActions();
    showItemInfo(item);
}

void EquipView::onCloseHandler(engine::events::Event* e) {
    // The end of the touch that opened the pop-up is the first.
    if (++_touchTimes <= 1) return;
    mStageTouch.cancel();
    setShown(_btnTab, false);
}

void EquipView::clickMer(const Merc& merc) {
    if (!merc) return;
    // The pick has to be stored before updateAll, whose steps ask chosenHero for the hero to draw.
    pickHero(merc);
    updateAll();
}

// ---------------------------------------------------------------- actions

void EquipView::onTouchBtn1() { wearOrTakeOff(); }

void EquipView::onTouchBtn2() {
    if (!layoutBuilt() || ITEM_ID < 1) return;
    auto items = ItemManager::getInstance();
    auto item = items->get_item_by_id(ITEM_ID);
    auto cfg = item ? items->get_cfg(item->cfg_id) : nullptr;
    if (!cfg) return;
    // Pieces below CONFIRM_QUALITY are sold at once; from that quality upwards the player is asked
    // first.
    if (cfg->quality < CONFIRM_QUALITY) {
        ItemController::getInstance()->sell_item({ITEM_ID});
        return;
    }
    // The alert can outlive the window, so its callback holds a weak pointer and does nothing once
    // the view is gone.
    auto weak = std::weak_ptr<EquipView>(std::static_pointer_cast<EquipView>(shared_from_this()));
    Alert::show(
        text(TEXT_SELL_CONFIRM), Alert::OK | Alert::CANCEL,
        [weak](CloseEvent* answer) {
            if (auto view = weak.lock()) view->dosell(answer);
        },
        true, ALERT_WIDTH, ALERT_HEIGHT, labels(TEXT_SELL_OK, TEXT_SELL_CANCEL));
}

void EquipView::dosell(CloseEvent* answer) {
    // Only OK sells. Cancelling, a missing answer or a selection that has become empty in the
    // meantime leaves the bag alone.
    if (!answer || answer->detail != Alert::OK || ITEM_ID < 1) return;
    ItemController::getInstance()->sell_item({ITEM_ID});
}

void EquipView::_btnTouchHandler() {
    auto* stage = StageManager::StageProxy::GStage();
    if (!_sell) return;
    _sell->setVisible(true);
    // The menu has its own counter and stage subscription, apart from those of the action pop-up,
    // so closing one does not disturb the other.
    _touchTimes1 = 0;
    mStageTouch1.cancel();
    if (!stage) return;
    mStageTouch1 = engine::events::onTap(*stage, [this](TouchEvent& e) { onCloseHandler1(&e); });
}

void EquipView::onCloseHandler1(engine::events::Event* e) {
    if (++_touchTimes1 <= 1) return;
    mStageTouch1.cancel();
    _touchTimes1 = 0;
    setShown(_sell, false);
}

void EquipView::onekeySell(int32_t quality) {
    // Keeps the text id below within its sequence: quality 2 reads TEXT_QUALITY_NAME_1 + 1.
    if (quality < 1 || quality > MENU_QUALITIES) return;
    _quality = quality;
    const std::string qualityName = text(TEXT_QUALITY_NAME_1 + quality - 1);
    // Emptied before collecting, so ids from an earlier alert that was cancelled are not sold with
    // this batch.
    _sellIds.clear();
    int32_t total = 0;
    auto items = ItemManager::getInstance();
    // Only equipment is gathered, whichever tab is open; treasures are not part of this sale.
    for (const auto& item : items->get_equipments()) {
        if (!item || item->cfg_id <= 0) continue;
        // A locked piece is sold only one by one.
        if (item->state == Module::Item::Record::ItemBase::STATE_LOCKED) continue;
        auto cfg = items->get_cfg(item->cfg_id);
        if (!cfg || cfg->quality != _quality) continue;
        _sellIds.push_back(item->world_id);
        // The total is what the alert announces: three pieces of 120 silver give 360. When nothing
        // matches it stays 0 and a tip appears instead of the alert.
        total += cfg->silver;
    }
    if (total < 1) {
        warn(text(TEXT_NOTHING_TO_SELL));
        return;
    }
    auto weak = std::weak_ptr<EquipView>(std::static_pointer_cast<EquipView>(shared_from_this()));
    Alert::show(
        text(TEXT_ONE_KEY_HEAD) + qualityName + text(TEXT_ONE_KEY_MIDDLE) + std::to_string(total) +
            text(TEXT_ONE_KEY_TAIL),
        Alert::OK | Alert::CANCEL,
        [weak](CloseEvent* answer) {
            if (auto view = weak.lock()) view->onkeySellFun(answer);
        },
        true, ALERT_WIDTH, ALERT_HEIGHT, labels(TEXT_ONE_KEY_OK, TEXT_ONE_KEY_CANCEL));
}

void EquipView::onkeySellFun(CloseEvent* answer) {
    // Sells the ids gathered for the announced total; the bag is not searched again after the
    // answer.
    if (!answer || answer->detail != Alert::OK || _sellIds.empty()) return;
    ItemController::getInstance()->sell_item(_sellIds);
}

void EquipView::touchlock() {
    auto item = ItemManager::getInstance()->get_item_by_id(ITEM_ID);
    if (!item) return;
    const int32_t locked = Module::Item::Record::ItemBase::STATE_LOCKED;
    // A locked item goes back to state 0; any other state, new included, becomes locked.
    ItemController::getInstance()->set_state(item->world_id, item->state == locked ? 0 : locked);
    warn(item->state == locked ? LOCKED_TIP : UNLOCKED_TIP);
}

// ---------------------------------------------------------------- life cycle

void EquipView::addEvent() {
    // Removing first means a repeated call does not subscribe twice.
    removeEvent();
    listenBagAndHeroes();
    using YingLingNew::Start::controller::YLCommonEvent;
    // Wearing and taking off change the hero's stats.
    mBus += GameDispatcher::addNotify(YLCommonEvent::MERC_EXINFO_CHANGE, runtime::Listener([this] { updateMerc(); }));
}

// updateEquip rebuilds the lists itself; a second rebuild would show the same.
void EquipView::onBagChange() { updateEquip(); }

void EquipView::OnGetFromPool() {
    // The grids are null until onInitView has run, so a page fetched before its layout is built
    // skips them.
    if (_list) _list->AddListener();
    if (_t_list) _t_list->AddListener();
    addEvent();
    redrawBuilt();
    ContentView::OnGetFromPool();
}

void EquipView::OnPutIntoPool() {
    if (_list) _list->RemoveListener();
    if (_t_list) _t_list->RemoveListener();
    // The touch subscriptions in mTouches stay, as the page keeps its widgets while pooled;
    // dispose clears them.
    removeEvent();
    ContentView::OnPutIntoPool();
}

void EquipView::onDeactive() {
    WearPage::onDeactive();
    stopEffect();
}

void EquipView::dispose() {
    removeEvent();
    // The stage may outlive this view and its listeners capture a bare this, so both are cancelled
    // here even if the pop-up or the menu is still open.
    mStageTouch.cancel();
    mStageTouch1.cancel();
    stopEffect();
    mTouches.clear();
    ContentView::dispose();
}

}  // namespace Module::Equip::view
