/*
 * Runs the page where a hero's worn treasure is raised by consuming chosen items. The selection
 * lives in TreasureMgr: StrongItem is the treasure being raised and StrongItems the items to
 * consume, while ITEM_ID is the item whose details are shown. Taps change these and then refresh
 * the grid, the slots and the preview. updateExp works out the level, value and bar before and
 * after, and startBlick blends between the two on each frame. The strengthen button passes through
 * up to two questions before levelFunc sends the request, and the result notice plays on the slot
 * cell.
 */
#include "features/treasure/Module/treasure/treasureStrong/TStrongView.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/display/Shown.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/equip/Module/Equip/view/EquipMerList.h"
#include "features/gem/Module/treasure/controller/TreasureCtrl.h"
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
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/treasure/Module/treasure/TreasurePageParts.h"
#include "features/treasure/Module/treasure/treasureStrong/TBStrongItem.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongItem.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongList.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/ColorTxt2.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::treasure::treasureStrong {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::Canvas;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using manager::TreasureMgr;
using Module::Item::Main::ItemManager;

namespace {

constexpr int32_t TYPE_TREASURE = TStrongItem::TYPE_TREASURE;
constexpr double LIST_X = 298, LIST_Y = 250;
// Slot cells stand in one row: slot 1 at x 180, slot 2 at 285, slot 3 at 390 and slot 4 at 495.
constexpr double CELL_X = 180, CELL_STEP = 105, CELL_Y = 140;
constexpr double DES_X = 35, EXP_RAISE = 10;
constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
constexpr double WORDS_SECONDS = 1;
// Bar styles for the present state and for the state after consuming the chosen items.
constexpr const char* BAR_NOW = "Canvas11";
constexpr const char* BAR_AFTER = "Canvas12";
constexpr const char* ATLAS = "main";
constexpr const char* MARK_TEAM = "YL_icon_czz";
constexpr const char* MARK_OTHER_TEAM = "little_icon_xhb";
// STILL is the resting display without a preview, and NOW and AFTER are the two sides of the
// blink. NONE matches no display, so storing it makes the next showPhase write everything again.
enum Phase { NONE = -1, STILL = 0, NOW = 1, AFTER = 2 };

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void warn(int32_t n) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text(n)),
                                                       true, -1, -1);
}

// Sums are built in 64 bits and cut to the 32-bit range at the end, so 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number.
int32_t clampInt(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A treasure's main attribute by its kind: 1 attack, 2 defence, 3 and 4 health.
int32_t mainBase(const Module::Item::Record::ItemCfg& cfg) {
    return cfg.type_2 == 1 ? cfg.att : cfg.type_2 == 2 ? cfg.def : cfg.hp;
}

// Replaces the whole field with a single coloured run; empty words clear it.
void setRun(::common::Consts::ColorTxt* field, const std::string& words, uint32_t color) {
    if (!field) return;
    auto run = runtime::Value::object();
    run.set("text", runtime::Value(words));
    run.set("color", runtime::Value(static_cast<double>(color)));
    field->setTxtArr(runtime::Array{run});
}

}  // namespace

TStrongView::TStrongView() {
    setKey(PopKey::UI_TREASURE_STRONG);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    loadClass({TStrongItem::LAYOUT});
    setUiRPath(LAYOUT);
}

// The notice and frame listeners call into the page, so both end with it.
TStrongView::~TStrongView() {
    removeEvent();
    mFrames.cancel();
}

void TStrongView::onInitView() {
    _list = std::make_shared<TStrongList>();
    _list->setX(LIST_X);
    _list->setY(LIST_Y);
    skin()->addChild(_list);
    // The list sends the tapped cell's boxed item along with the event.
    mTouches += _list->addEventListener(
        ::common::uiComponents::LMList::LMList::SELECT,
        engine::events::EventListener(
            [this](engine::events::Event*, const runtime::Value& data) { clickCard(TStrongList::unbox(data)); }));
    if (auto* head = getChildDeeply("_listhead")) {
        _merList = ::common::uiComponents::SimpleScroller::create<Module::Equip::view::EquipMerList>(head);
        listenStrip(*_merList, [this](const Merc& merc) { clickMer(merc); });
    }
    if (auto* button = getChildDeeply("_N_btn_zb")) mTouches += engine::events::onTap(*button, [this] { qianghua(); });
    if (auto* button = getChildDeeply("_N_btn_auto"))
        mTouches += engine::events::onTap(*button, [this] { autoSelect(); });
    _name = find<TextField>("_name");
    _atk = find<TextField>("_atk");
    _def = find<TextField>("_def");
    _hp = find<TextField>("_hp");
    _itemName = find<TextField>("_itemName");
    _value = find<TextField>("_value");
    _strong = find<TextField>("_N_label_lv");
    _lvBar = find<Canvas>("_N_canvas_line");
    _career = find<Canvas>("_career");
    _cz_tips = find<::common::uiComponents::BitmapEx>("_N_bitmapex_team");
    // The value icons carry the same names as the hero's stat labels, so they are searched inside
    // their own container.
    if (auto* tab = dynamic_cast<engine::display::DisplayObjectContainer*>(getChildDeeply("_valueTab"))) {
        _attIconTf = getChildDeeply("_atk", tab);
        _defIconTf = getChildDeeply("_def", tab);
        _hpIconTf = getChildDeeply("_hp", tab);
    }
    if (auto* des = find<TextField>("_des")) {
        _des = ::common::Consts::ColorTxt2::create(des, 3);
        _des->setX(DES_X);
    }
    if (auto* exp = find<TextField>("_N_label_exp")) {
        _exp = ::common::Consts::ColorTxt::create(exp, 3);
        _exp->setY(_exp->y() - EXP_RAISE);
    }
    if (_strong) _strong->setText("");
    if (_lvBar) _lvBar->setScaleX(0);
    // Slots are numbered from 1, here and in _equipArr. The slot number is captured by value, so
    // each cell's listener keeps its own.
    for (int32_t slot = 1; slot <= 4; ++slot) {
        auto cell = std::make_shared<TBStrongItem>();
        cell->_isEquip = slot;
        cell->setInfo(nullptr);
        cell->setX(CELL_X + (slot - 1) * CELL_STEP);
        cell->setY(CELL_Y);
        skin()->addChild(cell);
        mTouches += cell->addEventListener(engine::events::TouchEvent::TOUCH,
                                           engine::events::EventListener([this, slot](engine::events::Event* e) {
                                               auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                                               if (touch && touch->getTouch(this, engine::events::TouchPhase::ENDED))
                                                   touchEquip(slot);
                                           }));
        _equipArr[slot] = cell;
    }
    // The hero is picked first because the updates below ask for the chosen one. The closing
    // showItemInfo(nullptr) resets the selection to 0; the next updateAll lets updateEquip choose
    // a worn treasure again.
    checkMer();
    updateList();
    updateMerList();
    updateMerc();
    updateEquip();
    showItemInfo(nullptr);
}

// The order matters: checkMer settles the hero the others read, updateEquip may then replace
// StrongItem with a treasure of that hero, and updateExp comes last so that the preview is worked
// out for the final selection.
void TStrongView::updateAll() {
    checkMer();
    updateMerc();
    updateEquip();
    updateList();
    updateMerList();
    updateExp();
}

void TStrongView::checkMer() { pickStripHeroes(); }

void TStrongView::updateMerList() {
    if (_merList) _merList->data()->update(stripRows(mMercs));
}

// StrongItem may still name the previous hero's treasure here; updateEquip, reached through
// updateAll, replaces it.
void TStrongView::clickMer(const Merc& merc) {
    if (!merc) return;
    pickHero(merc);
    updateAll();
}

// Publishes the chosen hero in EquipMgr and fills in the name, stats, team mark and career.
// EquipMgr's hero is cleared first, so it stays null when no hero is found or the layout is not
// built.
void TStrongView::updateMerc() {
    auto equip = Module::Equip::manager::EquipMgr::getInstance();
    equip->_mercBase = nullptr;
    setShown(_cz_tips, false);
    if (!layoutBuilt()) return;
    const int32_t id = chosenHero();
    auto hero = id > 0 ? _ylManager->getBaseInfoByMercId(static_cast<Socket::MercId>(id)) : nullptr;
    // Without a hero the labels are blanked, but the item panel is still refreshed, as it depends
    // on ITEM_ID and not on the hero.
    if (!hero) {
        for (auto* field : {_name, _atk, _def, _hp})
            if (field) field->setText("");
        setShown(_career, false);
        showItemInfo(_itemManager->get_item_by_id(ITEM_ID));
        return;
    }
    equip->_mercBase = hero;
    auto row = _ylManager->getMercInitCfgVo(hero->mercCfgId);
    showHeroName(_name, row.get());
    // A value of 1 gets the first mark, any other positive value the second, and 0 or less leaves
    // the mark hidden.
    if (_cz_tips && hero->isChuZhan > 0) {
        _cz_tips->setVisible(true);
        _cz_tips->autoSearchTexture(hero->isChuZhan == 1 ? MARK_TEAM : MARK_OTHER_TEAM, ATLAS);
    }
    auto stats = _ylManager->getExInfoByMercId(hero->mercId);
    if (!stats) return;
    showHeroStats(_atk, _def, _hp, stats.get());
    showItemInfo(_itemManager->get_item_by_id(ITEM_ID));
    // Without a config row the code passed is -1.
    showCareer(_career, row ? row->zhuanzhi : -1);
}

// Keeps StrongItem pointing at a treasure the chosen hero wears, then redraws the four slot cells.
void TStrongView::updateEquip() {
    const int32_t hero = chosenHero();
    const auto worn = hero > 0 ? _itemManager->get_role_treasure_only(hero) : ItemManager::BaseList{};
    // The worn list may be shorter than the row of cells; positions past its end give null and so
    // an empty cell.
    auto slot = [&](size_t i) { return i < worn.size() ? worn[i] : nullptr; };
    const auto ids = wornTreasureIds(worn);
    auto model = TreasureMgr::getInstance();
    // With worn treasures 610 and 611, a StrongItem of 501 is replaced by 610; with none worn it
    // becomes 0. The grid, preview and item panel are refreshed at once because they were drawn
    // for the old selection.
    if (std::find(ids.begin(), ids.end(), model->StrongItem) == ids.end()) {
        model->StrongItem = ids.empty() ? 0 : ids.front();
        ITEM_ID = model->StrongItem;
        updateList();
        updateExp();
        showItemInfo(_itemManager->get_item_by_id(ITEM_ID));
    }
    // Cell i shows entry i of the worn list, so entry 0 has no cell. The cells are redrawn after
    // the selection is settled, since their check marks compare with StrongItem.
    for (size_t i = 1; i <= 4; ++i)
        if (_equipArr[i]) _equipArr[i]->setInfo(slot(i));
}

// Makes the tapped treasure the one to raise. Empty slots do nothing, and covered ones, which hold
// something other than a treasure, only warn.
void TStrongView::touchEquip(int32_t slot) {
    auto* target = cell(slot);
    if (!target || !target->vo()) return;
    if (target->hasMask()) return warn(TEXT_NOT_TREASURE);
    auto item = target->vo();
    // Set before the refreshes, because updateEquip checks it against the worn treasures and
    // updateExp measures the preview from it.
    TreasureMgr::getInstance()->StrongItem = item->world_id;
    updateList();
    updateEquip();
    updateExp();
    showItemInfo(item);
}

// Fills the item panel and makes ITEM_ID follow it. The record is fetched again by world id, so
// the panel shows the bag's present data and not a possibly outdated copy.
void TStrongView::showItemInfo(const Item& shown) {
    for (auto* icon : {_attIconTf, _defIconTf, _hpIconTf}) setShown(icon, false);
    // The blink shows its phase again over what this writes.
    mShownPhase = NONE;
    auto item = shown ? _itemManager->get_item_by_id(shown->world_id) : nullptr;
    // Only an item a hero wears (role_id above 0) is shown. For anything else the panel is cleared
    // and both StrongItem and ITEM_ID are reset, so a caller can lose the selection by calling
    // this.
    auto cfg = item && item->role_id > 0 ? _itemManager->get_cfg(item->cfg_id) : nullptr;
    if (!cfg) {
        TreasureMgr::getInstance()->StrongItem = 0;
        ITEM_ID = 0;
        if (_itemName) _itemName->setText("");
        if (_des) _des->setTxtArr({});
        if (_value) _value->setText("");
        return;
    }
    ITEM_ID = item->world_id;
    auto model = TreasureMgr::getInstance();
    std::vector<ItemManager::ColorText> lines;
    std::string name;
    // A treasure's lines come from its unlock rows judged against its level, while other gear
    // carries its attributes in its own record.
    if (cfg->type_1 == TYPE_TREASURE) {
        name = cfg->name + " +" + std::to_string(item->strong);
        std::vector<ItemManager::TreasureLockRow> rows;
        for (const auto& row : model->getLockCfgArr(item->cfg_id))
            rows.push_back({row->level, row->type1, row->value1, row->type2, row->value2});
        lines = _itemManager->get_treasure_color_attri_format(item->strong, rows);
    } else {
        name = cfg->name + "（Lv." + std::to_string(cfg->level) + "）";
        lines = _itemManager->get_color_attri_format(item->attri);
    }
    if (_itemName) {
        _itemName->setText(name);
        _itemName->setColor(::common::Consts::Color::StarColor(cfg->quality));
    }
    if (_des) showLines(*_des, lines);
    // The gain grows with the level: a base of 200 with 15 per level shows 260 at level 4. Items
    // that are not treasures keep a gain of 0.
    int64_t gain = 0;
    if (cfg->type_1 == TYPE_TREASURE)
        if (auto row = model->getLvAttriCfg(cfg->type_2, cfg->quality)) gain = int64_t{item->strong} * row->value;
    // Other kinds have no main attribute to show: the icons stay hidden and the value text is left
    // as it was.
    if (cfg->type_2 >= 1 && cfg->type_2 <= 4) {
        if (_value) _value->setText(std::to_string(clampInt(mainBase(*cfg) + gain)));
        setShown(cfg->type_2 == 1 ? _attIconTf : cfg->type_2 == 2 ? _defIconTf : _hpIconTf, true);
    }
}

// Puts the items that cost least to give up first: experience cards, then lower quality, then
// lower level. Kind and career run from high to low, and config id and world id settle what is
// left.
bool TStrongView::sort_equip(const Item& a, const Item& b) {
    auto items = ItemManager::getInstance();
    auto ca = a ? items->get_cfg(a->cfg_id) : nullptr;
    auto cb = b ? items->get_cfg(b->cfg_id) : nullptr;
    // Items without a config go to the end. Two such items compare as equal, which keeps this a
    // valid ordering for the sort.
    if (!ca || !cb) return ca && !cb;
    auto model = TreasureMgr::getInstance();
    const bool cardA = model->isExpCard(ca->id), cardB = model->isExpCard(cb->id);
    if (cardA != cardB) return cardA;
    if (ca->quality != cb->quality) return ca->quality < cb->quality;
    if (ca->level != cb->level) return ca->level < cb->level;
    if (ca->type_2 != cb->type_2) return ca->type_2 > cb->type_2;
    if (ca->career != cb->career) return ca->career > cb->career;
    if (ca->id != cb->id) return ca->id < cb->id;
    return a->world_id < b->world_id;
}

void TStrongView::updateList() {
    mGrid = _itemManager->get_strongItems();
    // Stable, so that items the order cannot tell apart keep the bag's order.
    std::stable_sort(mGrid.begin(), mGrid.end(), &TStrongView::sort_equip);
    // mGrid is refreshed even while there is no list to show it.
    if (!_list) return;
    auto items = std::make_shared<runtime::Array>();
    items->reserve(mGrid.size());
    for (const auto& item : mGrid) items->push_back(TStrongList::box(item));
    _list->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

// A tap toggles the item: a chosen one is taken out, another is added at the end. The grid is
// rebuilt so that its check marks match, and the preview is worked out again.
void TStrongView::clickCard(const Item& item) {
    if (!item) return;
    auto& chosen = TreasureMgr::getInstance()->StrongItems;
    auto it = std::find(chosen.begin(), chosen.end(), item->world_id);
    if (it != chosen.end())
        chosen.erase(it);
    else
        chosen.push_back(item->world_id);
    updateList();
    updateEquip();
    updateExp();
}

// Replaces the whole choice, including items picked by hand, with the first suitable candidates in
// the bag's order, not the grid's sorted one, up to AUTO_SELECT_MAX.
void TStrongView::autoSelect() {
    auto model = TreasureMgr::getInstance();
    std::vector<int32_t> chosen;
    for (const auto& item : _itemManager->get_strongItems()) {
        if (chosen.size() >= AUTO_SELECT_MAX) break;
        auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
        // This is the exact opposite of the _hasHight test in updateExp, so an automatic choice
        // alone does not bring up the question about valuable items. The two conditions should
        // change together.
        if (cfg && (cfg->quality < 4 || model->isExpCard(cfg->id))) chosen.push_back(item->world_id);
    }
    model->StrongItems = std::move(chosen);
    updateList();
    updateEquip();
    updateExp();
}

// Works out the whole preview from StrongItem and StrongItems: the experience gained, the level
// reached, both values, both bar lengths and the texts. qianghua decides by the flags left here,
// so this must run after each change of the selection.
void TStrongView::updateExp() {
    _eatExp = _needExp = _maxExp = _maxLv = _oldLv = 0;
    _oldScale = _newScale = 0;
    _isFull = _hasHight = false;
    setRun(_exp.get(), "", RED);
    auto model = TreasureMgr::getInstance();
    // The candidates once per preview: a long choice checks against a set.
    std::unordered_set<int32_t> candidates;
    for (const auto& item : _itemManager->get_strongItems())
        if (item && item->world_id > 0) candidates.insert(item->world_id);
    int64_t eaten = 0;
    std::vector<int32_t> kept;
    kept.reserve(model->StrongItems.size());
    for (int32_t id : model->StrongItems) {
        // Chosen items that are no longer candidates, for example because they have left the bag,
        // are dropped; the surviving ids replace the model's list after the loop.
        auto item = candidates.count(id) ? _itemManager->get_item_by_id(id) : nullptr;
        auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
        if (!cfg) continue;
        // An item yields its config's eat_exp plus the experience it holds, and a treasure above
        // level 1 also what calTExp gives for its level. With 50, 30 and 200 that makes 280.
        eaten += int64_t{cfg->eat_exp} + item->exp;
        if (cfg->type_1 == TYPE_TREASURE && item->strong > 1)
            eaten += model->calTExp(cfg->type_2, cfg->quality, item->strong);
        if (cfg->quality > 3 && !model->isExpCard(cfg->id)) _hasHight = true;
        kept.push_back(id);
    }
    model->StrongItems = std::move(kept);
    _eatExp = clampInt(eaten);
    auto treasure = _itemManager->get_item_by_id(model->StrongItem);
    auto cfg = treasure ? _itemManager->get_cfg(treasure->cfg_id) : nullptr;
    if (treasure && cfg) {
        _oldLv = _newLv = treasure->strong;
        _maxLv = TOP_LEVEL;
        _needExp = model->getExpNeed(cfg->type_2, cfg->quality, treasure->strong);
        // 30 of 120 needed fills a quarter of the bar. A need of 0 leaves the length at 0 and
        // avoids a division by zero.
        if (_needExp > 0) _oldScale = std::min(1.0, static_cast<double>(treasure->exp) / _needExp);
        const auto after = model->calLvAfterAdd(*treasure, _eatExp);
        _newLv = after.lv;
        _maxExp = model->calExpCanTake(*treasure);
        // The bar after consuming is measured against the need of the level reached, not of the
        // present one, because after.exp is what remains within that level.
        const int32_t nextNeed = model->getExpNeed(cfg->type_2, cfg->quality, _newLv);
        if (nextNeed > 0) _newScale = std::min(1.0, static_cast<double>(after.exp) / nextNeed);
        int64_t gainNow = 0, gainAfter = 0;
        if (auto row = model->getLvAttriCfg(cfg->type_2, cfg->quality)) {
            gainNow = int64_t{row->value} * treasure->strong;
            gainAfter = int64_t{row->value} * _newLv;
        }
        if (cfg->type_2 >= 1 && cfg->type_2 <= 4) {
            _oldValue = clampInt(mainBase(*cfg) + gainNow);
            _newValue = clampInt(mainBase(*cfg) + gainAfter);
        }
        if (_maxExp > 0) {
            // Exactly filling the remaining room is not too much; only going beyond it turns the
            // text red and makes qianghua ask first.
            _isFull = _eatExp > _maxExp;
            // The left number includes what the treasure already holds: 250 chosen plus 30 held
            // with 120 needed reads "280/120".
            setRun(_exp.get(), std::to_string(int64_t{_eatExp} + treasure->exp) + "/" + std::to_string(_needExp),
                   _isFull ? RED : GREEN);
        } else {
            setRun(_exp.get(), text(TEXT_FULL), RED);
        }
    }
    // There is something to blink only if experience would be gained and the treasure still has a
    // need for it.
    _needBlick = _eatExp > 0 && _needExp > 0;
    // The texts are made once per preview, so showPhase, which is called on each frame, only picks
    // among them.
    mLvBare = std::to_string(_oldLv);
    mLvNow = "Lv." + std::to_string(_oldLv) + "/" + std::to_string(_maxLv);
    mLvAfter = "Lv." + std::to_string(_newLv) + "/" + std::to_string(_maxLv);
    mValueNow = std::to_string(_oldValue);
    mValueAfter = std::to_string(_newValue);
    mShownPhase = NONE;
}

void TStrongView::showPhase(int32_t phase) {
    // Called every frame while blinking, but it writes only when the side changes or after
    // mShownPhase was reset to NONE.
    if (phase == mShownPhase) return;
    mShownPhase = phase;
    const bool after = phase == AFTER;
    if (_strong) _strong->setText(phase == STILL ? mLvBare : after ? mLvAfter : mLvNow);
    if (_value) _value->setText(after ? mValueAfter : mValueNow);
    // If the level stays the same, the labels do not turn green, since neither level nor value
    // changes; the bar below still switches to its new length.
    if (!after || _newLv != _oldLv) {
        const uint32_t color = after ? GREEN : GOLD;
        if (_strong) _strong->setColor(color);
        if (_value) _value->setColor(color);
    }
    if (_lvBar) {
        _lvBar->setScaleX(after ? _newScale : _oldScale);
        _lvBar->setStyle(after ? BAR_AFTER : BAR_NOW);
    }
}

// One step of the blink, run per frame. A pass fades one side in and out, and the next pass does
// the same with the other side.
void TStrongView::startBlick() {
    // While the hold counts down nothing else happens, so the display stays fully visible; a
    // changed preview also waits until it runs out.
    if (_seeCounter > 0) {
        --_seeCounter;
        return;
    }
    if (!_needBlick) {
        showPhase(STILL);
        // A blink may have been stopped halfway through a fade, so the parts are made fully opaque
        // again.
        for (engine::display::DisplayObject* part :
             std::initializer_list<engine::display::DisplayObject*>{_strong, _lvBar, _des.get(), _value})
            if (part) part->setAlpha(1);
        return;
    }
    // The sides are swapped at the end of a pass, when the display has faded out, so the change of
    // text is hardly seen.
    if (_blick_counter > B_RANK) {
        _show_flag = !_show_flag;
        _blick_counter = 1;
    } else {
        ++_blick_counter;
    }
    const double c = _blick_counter, rank = B_RANK;
    // Alpha climbs to 1 at half of B_RANK and falls again after it. With a rank of 20, step 5
    // gives 0.5, step 10 gives 1 and step 15 gives 0.5.
    const double alpha = c < rank / 2 ? 2 * c / rank : 2 * (rank - c) / rank;
    // The hold needs a step that is exactly half the rank; with an odd rank alpha stays below 1
    // and no hold would start.
    if (alpha == 1) _seeCounter = MaxSee;
    showPhase(_show_flag ? AFTER : NOW);
    if (_lvBar) _lvBar->setAlpha(alpha);
    // With no level gained the labels stay solid and only the bar blinks.
    const double labels = _newLv != _oldLv ? alpha : 1;
    if (_strong) _strong->setAlpha(labels);
    if (_value) _value->setAlpha(labels);
}

// Checks in turn for a treasure, for a choice and for room to grow, warning at the first that
// fails. Then it asks about wasted experience if the choice overshoots, and levelFunc1 goes on
// from there.
void TStrongView::qianghua() {
    auto model = TreasureMgr::getInstance();
    if (!_itemManager->get_item_by_id(model->StrongItem)) return warn(TEXT_NO_TREASURE);
    if (model->StrongItems.empty()) return warn(TEXT_NO_CHOICE);
    // _needExp comes from the last updateExp, where 0 also stands for a treasure without a further
    // level to reach.
    if (_needExp == 0) return warn(TEXT_TOP);
    if (!_isFull) return levelFunc1(nullptr);
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_CANCEL)));
    Alert::show(
        text(TEXT_ASK_FULL), Alert::OK | Alert::CANCEL,
        [this](::common::uiComponents::CloseEvent* e) { levelFunc1(e); }, true, ALERT_WIDTH, ALERT_HEIGHT, labels);
}

// Second stage. A null event means the first question was not needed, and any answer other than OK
// ends the request. Chosen items of quality above 3 that are not experience cards bring up another
// question.
void TStrongView::levelFunc1(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail != Alert::OK) return;
    if (!_hasHight) return levelFunc(nullptr);
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_CANCEL)));
    Alert::show(
        text(TEXT_ASK_VALUABLE), Alert::OK | Alert::CANCEL,
        [this](::common::uiComponents::CloseEvent* e) { levelFunc(e); }, true, ALERT_WIDTH, ALERT_HEIGHT, labels);
}

// Last stage, reached directly with null or through the second question.
void TStrongView::levelFunc(::common::uiComponents::CloseEvent* event) {
    if (event && event->detail != Alert::OK) return;
    auto model = TreasureMgr::getInstance();
    controller::TreasureCtrl::getInstance()->request_qianghua(model->StrongItem, model->StrongItems);
    // Cleared only after the request has been given the list. StrongItem stays set, because
    // showResult uses it to find the cell.
    model->StrongItems.clear();
}

// Plays the words and the clip for the result. If no slot cell shows the raised treasure, for
// example after switching to another hero, neither appears.
void TStrongView::showResult(bool success) {
    const int32_t id = TreasureMgr::getInstance()->StrongItem;
    TBStrongItem* target = nullptr;
    for (int32_t slot = 1; slot <= 4 && !target; ++slot)
        if (auto* c = cell(slot); c && c->vo() && c->vo()->world_id == id) target = c;
    if (!target) return;
    flutterResult(text(success ? TEXT_DONE : TEXT_FAILED), success, WORDS_SECONDS);
    target->PlayEffect(success ? 1 : 0);
}

// Slots outside 1 to 4 give null, which spares callers the range check.
TBStrongItem* TStrongView::cell(int32_t slot) const {
    return slot >= 1 && slot <= 4 ? _equipArr[static_cast<size_t>(slot)].get() : nullptr;
}

void TStrongView::addEvent() {
    // Dropping earlier listeners first keeps a repeated call from showing each result twice.
    removeEvent();
    listenBagAndHeroes();
    mBus += GameDispatcher::addNotify(
        Module::emblem::EmblemInstance::EMBLEM_ITEM_ADVANCE_RESULT,
        runtime::Listener([this](::common::Events::ParamEvent* e) { showResult(e->data().toBoolean()); }));
}

void TStrongView::onHeroChange() {
    // The strip's heroes are picked again before the strip and the stats read them. updateExp
    // follows updateMerc, whose showItemInfo may have reset StrongItem.
    checkMer();
    updateMerList();
    updateMerc();
    updateExp();
}

void TStrongView::startFrames() {
    // A second frame listener would run the blink at double speed, so the old one is cancelled
    // first.
    mFrames.cancel();
    mFrames =
        addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { startBlick(); }));
}

// Only notices and the list's listeners return here; the blink starts again in onActive.
void TStrongView::OnGetFromPool() {
    addEvent();
    if (layoutBuilt() && _list) _list->AddListener();
    ContentView::OnGetFromPool();
}

void TStrongView::OnPutIntoPool() {
    removeEvent();
    if (_list) _list->RemoveListener();
    ContentView::OnPutIntoPool();
}

void TStrongView::onActive() {
    WearPage::onActive();
    startFrames();
    // Everything is read anew, since the bag or the heroes may have changed while the page was
    // hidden.
    updateAll();
}

void TStrongView::onDeactive() {
    // A hidden page shows no one's result, neither an emblem's 1222 nor its own.
    WearPage::onDeactive();
    mFrames.cancel();
}

// Ends what can still call into the page, then disposes the slot cells, which also stops a result
// clip that is still playing.
void TStrongView::dispose() {
    removeEvent();
    mFrames.cancel();
    mTouches.clear();
    for (auto& cell : _equipArr)
        if (cell) cell->dispose();
    ContentView::dispose();
}

}  // namespace Module::treasure::treasureStrong
