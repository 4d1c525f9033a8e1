/*
 * Runs the page where a hero's emblems are worn, taken off and sold. MER_ID and ITEM_ID hold the
 * current hero and emblem: updateMerc sets the first and showItemInfo the second, and the button
 * handlers and the comparison arrow read them. Touching a grid card or a worn slot places the
 * action tab beside it, prepares the buttons for that case and fills the info panel. Picking a
 * hero redraws everything, so the same emblem is then compared against the new hero's set. Sales
 * go through the item controller, at once or after a confirmation box.
 */
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"

#include "core/Config/LanguageConfig.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/vo/EmblemAtt.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemList.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/ColorTxt2.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::emblem::wear {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using engine::display::DisplayObject;
using engine::text::TextField;
using GameBase::WindowMgr::model::PopKey;
using Manager::EmblemMgr;
using Module::Item::Main::ItemManager;

namespace {

constexpr double LIST_X = 60, LIST_Y = 15;
// The three slots stand at x 190, 308 and 426.
constexpr double SLOT_X = 190, SLOT_STEP = 118, SLOT_Y = 120;
constexpr double DES_X = 35;
// Where the action tab goes beside a touched cell, and the edges past which it flips.
constexpr double TAB_OFFSET = 80, TAB_LEFT = 120, TAB_UP = 50, TAB_MAX_X = 550, TAB_MAX_Y = 450, TAB_SLOT_Y = 85;
constexpr int32_t BOX_WIDTH = 400, BOX_HEIGHT = 250;

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

// Lets a layout without one of the labels work: the missing field is skipped.
void put(TextField* field, const std::string& value) {
    if (field) field->setText(value);
}

bool ended(engine::events::TouchEvent* touch, DisplayObject* target) {
    return touch && touch->getTouch(target, engine::events::TouchPhase::ENDED);
}

// Puts the larger number first and, when negated, the smaller. Comparing instead of subtracting
// avoids overflow.
int32_t compareDown(int32_t a, int32_t b) { return a > b ? -1 : a < b ? 1 : 0; }

}  // namespace

// Orders by quality and level from high to low, then type_2 and career from low to high, then id
// and world_id from high to low. Quality 3 at level 1 thus comes before quality 2 at level 9, and
// two emblems of one configuration are still ordered by world_id.
int32_t EmblemWearView::sort_equip(const Item& a, const Item& b) {
    auto items = ItemManager::getInstance();
    auto ca = a ? items->get_cfg(a->cfg_id) : nullptr;
    auto cb = b ? items->get_cfg(b->cfg_id) : nullptr;
    // Items without a configuration go last and are equal among themselves, so the fields below
    // are read only when both configurations exist.
    if (!ca || !cb) return ca ? -1 : cb ? 1 : 0;
    if (int32_t c = compareDown(ca->quality, cb->quality)) return c;
    if (int32_t c = compareDown(ca->level, cb->level)) return c;
    if (int32_t c = -compareDown(ca->type_2, cb->type_2)) return c;
    if (int32_t c = -compareDown(ca->career, cb->career)) return c;
    if (int32_t c = compareDown(ca->id, cb->id)) return c;
    return compareDown(a->world_id, b->world_id);
}

EmblemWearView::EmblemWearView()
    : _itemController(Module::Item::Main::ItemController::getInstance()),
      mTabCloser([this] { setShown(_btnTab, false); }),
      mSellCloser([this] { setShown(_sell, false); }) {
    setKey(PopKey::UI_EMBLEM);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    loadClass({EmblemMer::LAYOUT, EmblemItem::LAYOUT});
    setUiRPath(LAYOUT);
}

EmblemWearView::~EmblemWearView() {
    removeEvent();
    // The closers' callbacks capture this, so they are cancelled before the page is gone.
    mTabCloser.cancel();
    mSellCloser.cancel();
}

void EmblemWearView::onInitView() {
    for (auto [name, number] : {std::pair{"_N_btn_sellall", TEXT_SELL_ALL}, std::pair{"_N_btn_sell", TEXT_SELL},
                                std::pair{"_N_btn_get", TEXT_GET}})
        if (auto* button = find<::common::uiComponents::Scale9Button>(name)) button->setText(text(number));
    // The sprite only carries the grid's position; the scroller is created from it.
    auto placeholder = std::make_shared<engine::display::Sprite>();
    placeholder->setX(GRID_X);
    placeholder->setY(GRID_Y);
    skin()->addChild(placeholder);
    _list = ::common::uiComponents::SimpleScroller::create<EmblemList>(placeholder.get());
    _list->mode = mode;
    _list->setIsShowScrollBar(true);
    mTouches += _list->addEventListener(
        "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickCard(EmblemList::itemOf(data));
        }));
    // The layout path is set before updateMerList supplies rows, since a cell takes its layout
    // when it is made.
    _merList = ::common::uiComponents::SimpleScroller::create<EmblemMerList>(nullptr);
    _merList->cellLayoutPath = EmblemMer::LAYOUT;
    _merList->setX(LIST_X);
    _merList->setY(LIST_Y);
    skin()->addChild(_merList);
    _merList->mode = MERC_SELECT_EMBLEM_WEAR;
    listenStrip(*_merList, [this](const Merc& merc) { clickMer(merc); });
    _name = find<TextField>("_N_label_name");
    _atk = find<TextField>("_N_label_atk");
    _def = find<TextField>("_N_label_def");
    _hp = find<TextField>("_N_label_hp");
    _itemName = find<TextField>("_N_label_emblemname");
    _gold = find<TextField>("_N_label_materialnum");
    _value = find<TextField>("_N_label_emblematk");
    // Where the label is missing or has no parent, _des stays null and showItemInfo leaves out the
    // attribute lines.
    if (auto* field = find<TextField>("_N_label_emblemlv"); field && field->parent()) {
        _des = ::common::Consts::ColorTxt2::create(field, 3);
        _des->setX(DES_X);
    }
    _sell = getChildDeeply("_sell");
    if (auto* panel = dynamic_cast<engine::display::DisplayObjectContainer*>(_sell)) {
        setShown(_sell, false);
        // Added to the skin again after the grid and the strip, so that the panel lies over them.
        skin()->addChild(std::static_pointer_cast<DisplayObject>(_sell->shared_from_this()));
        for (int32_t q = 1; q <= 3; ++q) {
            // The search is limited to the panel because the action tab has a button named _btn1
            // as well.
            auto* button = getChildDeeply("_btn" + std::to_string(q), panel);
            if (!button) continue;
            // Index 4 is the character after "_btn", so "_btn3" gives '3' - '0' = 3. The length
            // check keeps that index within the name.
            mTouches += button->addEventListener(
                engine::events::TouchEvent::TOUCH,
                engine::events::EventListener([this, button](engine::events::Event* e) {
                    // The quality is the digit of the button's name.
                    if (ended(dynamic_cast<engine::events::TouchEvent*>(e), button) && button->name().size() > 4)
                        onekeySell(button->name()[4] - '0');
                }));
        }
    }
    if (auto* get = getChildDeeply("_N_btn_get")) mTouches += engine::events::onTap(*get, [this] { get_stuff(); });
    if (auto* all = getChildDeeply("_N_btn_sellall"))
        mTouches += all->addEventListener(engine::events::TouchEvent::TOUCH,
                                          engine::events::EventListener([this, all](engine::events::Event* e) {
                                              if (ended(dynamic_cast<engine::events::TouchEvent*>(e), all))
                                                  openSellPanel();
                                          }));
    _btnTab = getChildDeeply("_btnTab");
    setShown(_btnTab, false);
    if (auto* tab = dynamic_cast<engine::display::DisplayObjectContainer*>(_btnTab))
        _btn1 = find<::common::uiComponents::Scale9Button>("_btn1", tab);
    _btn2 = find<::common::uiComponents::Scale9Button>("_N_btn_sell");
    // Pairs each button with its member function, so one loop attaches both. A button absent from
    // the layout is passed over.
    for (auto [button, handler] :
         {std::pair{_btn1, &EmblemWearView::onTouchBtn1}, std::pair{_btn2, &EmblemWearView::onTouchBtn2}}) {
        if (!button) continue;
        mTouches +=
            button->addEventListener(engine::events::TouchEvent::TOUCH,
                                     engine::events::EventListener([this, target = button, touch = handler](engine::events::Event* e) {
                                         if (ended(dynamic_cast<engine::events::TouchEvent*>(e), target))
                                             (this->*touch)();
                                     }));
    }
    _attIconTf = getChildDeeply("_N_atk_icon");
    _defIconTf = getChildDeeply("_N_def_icon");
    _hpIconTf = getChildDeeply("_N_hp_icon");
    for (int32_t slot = 1; slot <= 3; ++slot) {
        auto item = std::make_shared<EmblemItem>();
        item->mode = mode;
        item->_isEquip = slot;
        // The slot starts empty; updateEquip below fills it once the hero is settled.
        item->setInfo(nullptr);
        item->setX(SLOT_X + (slot - 1) * SLOT_STEP);
        item->setY(SLOT_Y);
        skin()->addChild(item);
        mTouches += item->addEventListener(engine::events::TouchEvent::TOUCH,
                                           engine::events::EventListener([this, slot](engine::events::Event* e) {
                                               if (ended(dynamic_cast<engine::events::TouchEvent*>(e), skin().get()))
                                                   touchEquip(slot);
                                           }));
        _equipArr[slot] = item;
    }
    // Added after the slots, so that the tab lies over the cell it belongs to.
    if (_btnTab) skin()->addChild(std::static_pointer_cast<DisplayObject>(_btnTab->shared_from_this()));
    // The hero is settled before anything that reads the pick is drawn. updateMerc may fill the
    // info panel from ITEM_ID, so the panel is cleared after it and the page opens with no emblem
    // selected.
    checkMer();
    updateList();
    updateMerList();
    updateMerc();
    updateEquip();
    showItemInfo(nullptr);
    addEvent();
}

// The pick is settled first, as the steps after it read the chosen hero. Unlike the first drawing,
// this one keeps the selected emblem: updateMerc shows it again and so compares it with the new
// hero's set.
void EmblemWearView::updateAll() {
    checkMer();
    updateMerc();
    updateList();
    updateMerList();
    updateEquip();
    addEvent();
    // Set again, which restarts the arrow's clip.
    setJt(_jt);
}

void EmblemWearView::checkMer() {
    if (layoutBuilt()) pickStripHeroes();
}

void EmblemWearView::updateMerList() {
    if (layoutBuilt() && _merList) _merList->data()->update(stripRows(mMercs));
}

void EmblemWearView::updateList() {
    if (!layoutBuilt() || !_list) return;
    // The sort works on a local list, which is then handed to the grid.
    auto emblems = _itemManager->get_emblem();
    runtime::sortByComparator(emblems, &EmblemWearView::sort_equip);
    _list->show(emblems);
    _list->setIsShowScrollBar(true);
}

void EmblemWearView::updateEquip() {
    if (!layoutBuilt()) return;
    const int32_t hero = chosenHero();
    const auto worn = hero > 0 ? _itemManager->get_role_emblems(hero) : ItemManager::BaseList{};
    // Worn emblems are indexed from 1. A list of three entries covers slots 1 and 2 only, so slot
    // 3 is then cleared.
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (_equipArr[slot]) _equipArr[slot]->setInfo(static_cast<size_t>(slot) < worn.size() ? worn[slot] : nullptr);
}

// MER_ID has to be set before the closing showItemInfo, because the comparison there reads it.
// Without a hero it becomes 0, the labels are blanked, and clickCard then keeps the wear button
// off.
void EmblemWearView::updateMerc() {
    if (!layoutBuilt()) return;
    const int32_t id = chosenHero();
    auto hero = id > 0 ? _ylManager->getBaseInfoByMercId(static_cast<Socket::MercId>(id)) : nullptr;
    if (!hero) {
        MER_ID = 0;
        for (auto* field : {_name, _atk, _def, _hp}) put(field, "");
    } else {
        MER_ID = static_cast<int32_t>(hero->mercId);
        auto kind = _ylManager->getMercInitCfgVo(hero->mercCfgId);
        auto stats = _ylManager->getExInfoByMercId(hero->mercId);
        showHeroName(_name, kind.get());
        showHeroStats(_atk, _def, _hp, stats.get());
    }
    // Looked up again by id, so an emblem that has left the bag empties the panel instead of
    // staying on show.
    showItemInfo(_itemManager->get_item_by_id(ITEM_ID));
}

// Resets the arrow and the kind icons first, so nothing of the previous emblem remains. A missing
// item or configuration also sets ITEM_ID to 0, which makes the sell button do nothing.
void EmblemWearView::showItemInfo(const Item& item) {
    setJt(0);
    for (auto* mark : {_attIconTf, _defIconTf, _hpIconTf}) setShown(mark, false);
    auto cfg = item ? _itemManager->get_cfg(item->cfg_id) : nullptr;
    if (!cfg) {
        ITEM_ID = 0;
        for (auto* field : {_itemName, _gold, _value}) put(field, "");
        if (_des) _des->setTxtArr({});
        return;
    }
    ITEM_ID = item->world_id;
    if (_itemName) {
        // An emblem named X with strong 7 reads X（Lv.7）, coloured by its quality.
        _itemName->setText(cfg->name + "（Lv." + std::to_string(item->strong) + "）");
        _itemName->setColor(::common::Consts::Color::StarColor(cfg->quality));
    }
    if (_des) showLines(*_des, _itemManager->get_color_attri_format(item->attri));
    put(_gold, std::to_string(cfg->silver));
    const int32_t value = EmblemMgr::getInstance()->get_emblem_attri(*item).value;
    put(_value, std::to_string(value));
    // Kinds 3 and 4 share the health icon; any other unlisted kind shows none.
    switch (cfg->type_2) {
        case 1: setShown(_attIconTf, true); break;
        case 2: setShown(_defIconTf, true); break;
        case 3:
        case 4: setShown(_hpIconTf, true); break;
        default: break;
    }
    judgeEquip(cfg->type_2, value);
}

// Sets the arrow by comparing the shown emblem with the hero's worn one of the same kind. Against
// a value of 100, a worn 80 gives 1, a worn 120 gives 2, and an equal one leaves no arrow. With
// none of that kind worn, or no hero at all, any value from 1 up gives 1.
void EmblemWearView::judgeEquip(int32_t kind, int32_t value) {
    OnCircleEffEnd();
    const auto worn = MER_ID > 0 ? _itemManager->get_role_emblems(MER_ID) : ItemManager::BaseList{};
    // An emblem the hero already wears is not compared, so this search has to finish before the
    // one by kind.
    for (const auto& emblem : worn)
        if (emblem && emblem->world_id == ITEM_ID) return;
    auto model = EmblemMgr::getInstance();
    for (const auto& emblem : worn) {
        if (!emblem) continue;
        auto cfg = _itemManager->get_cfg(emblem->cfg_id);
        if (!cfg || cfg->type_2 != kind) continue;
        const int32_t theirs = model->get_emblem_attri(*emblem).value;
        if (theirs < value) setJt(1);
        if (theirs > value) setJt(2);
        // The first worn emblem of the kind decides; later ones are not looked at.
        return;
    }
    if (value >= 1) setJt(1);
}

void EmblemWearView::setJt(int32_t value) {
    // The value is kept so that updateAll can show the same arrow again.
    _jt = value;
    mArrow.show(*this, value);
}

void EmblemWearView::PlayEffect(const std::string& path) { mArrow.play(*this, path); }

void EmblemWearView::OnCircleEffEnd() { mArrow.stop(); }

void EmblemWearView::clickMer(const Merc& merc) {
    if (!merc) return;
    pickHero(merc);
    updateAll();
}

// Touch and label colour change together, so a button that cannot be pressed also looks different.
void EmblemWearView::setButton(::common::uiComponents::Scale9Button* button, bool on) {
    if (!button) return;
    button->setTouchable(on);
    button->setFontColor(on ? LABEL_ON : LABEL_OFF);
}

// The choice is stored under this page's mode, so those stored under other modes are left alone.
void EmblemWearView::markChosen(int32_t worldId) { EmblemMgr::getInstance()->select_dic[mode] = worldId; }

// Handles a touched grid card: marks it, places the tab, offers wearing and selling, and fills the
// panel. An empty card ends after the choice.
void EmblemWearView::clickCard(const Item& item) {
    choose(item);
    if (!item || item->world_id < 1 || !_list) return;
    // The card may have no cell on show; the tab is then left where it is, while the buttons and
    // the panel are still updated.
    DisplayObject* cell = cellShowing<EmblemItem>(*_list, item->world_id);
    if (_btnTab && cell) {
        double x = _list->x() + cell->x() + TAB_OFFSET;
        double y = _list->y() + cell->y() + TAB_OFFSET;
        // Near the right or lower edge the tab flips to the other side of the cell. A cell at x
        // 500 would put it at 580, past 550, so it goes to 500 - 120 = 380. Likewise y 400 gives
        // 480, past 450, and becomes 350.
        if (x > TAB_MAX_X) x = _list->x() + cell->x() - TAB_LEFT;
        if (y > TAB_MAX_Y) y = _list->y() + cell->y() - TAB_UP;
        _btnTab->setX(x);
        _btnTab->setY(y);
        _btnTab->setVisible(true);
    }
    if (_btn1) _btn1->setText(text(TEXT_WEAR));
    // With no hero there is nobody to wear the emblem, so the tab is hidden again.
    if (MER_ID == 0) setShown(_btnTab, false);
    setButton(_btn1, MER_ID != 0);
    setButton(_btn2, true);
    mTabCloser.restart();
    showItemInfo(item);
    if (item->state == 1) _itemController->set_tip(item->world_id);
}

// Handles a touched slot. The first button now offers taking off, and selling is switched off
// because the emblem is being worn.
void EmblemWearView::touchEquip(int32_t slot) {
    if (slot < 1 || slot > 3 || !_equipArr[slot]) return;
    const auto& item = _equipArr[slot]->vo();
    if (!item) return;
    choose(item);
    if (_btnTab) {
        // No edge check is needed here: the last slot at x 426 puts the tab at 506, still short of
        // 550.
        _btnTab->setX(_equipArr[slot]->x() + TAB_OFFSET);
        _btnTab->setY(_equipArr[slot]->y() + TAB_SLOT_Y);
        _btnTab->setVisible(true);
    }
    if (_btn1) _btn1->setText(text(TEXT_TAKE_OFF));
    setButton(_btn1, true);
    setButton(_btn2, false);
    mTabCloser.restart();
    showItemInfo(item);
}

void EmblemWearView::onTouchBtn1() { wearOrTakeOff(); }

// Sells the selected emblem, asking first when its quality is ASK_FROM_QUALITY or higher. Lower
// qualities, and items without a configuration, are sold at once.
void EmblemWearView::onTouchBtn2() {
    if (!layoutBuilt() || ITEM_ID < 1) return;
    auto item = _itemManager->get_item_by_id(ITEM_ID);
    if (!item) return;
    auto cfg = _itemManager->get_cfg(item->cfg_id);
    if (!cfg || cfg->quality < ASK_FROM_QUALITY) return _itemController->sell_item({ITEM_ID});
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_ASK_SELL_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_ASK_SELL_CANCEL)));
    Alert::show(
        text(TEXT_ASK_SELL), Alert::OK | Alert::CANCEL, [this](::common::uiComponents::CloseEvent* e) { dosell(e); },
        true, BOX_WIDTH, BOX_HEIGHT, labels);
}

void EmblemWearView::dosell(::common::uiComponents::CloseEvent* event) {
    // Any answer other than OK, or no event at all, sells nothing.
    if (event && event->detail == Alert::OK) _itemController->sell_item({ITEM_ID});
}

void EmblemWearView::openSellPanel() {
    if (!_sell) return;
    _sell->setVisible(true);
    // The closer is started only once the panel is visible, and its callback hides the panel
    // again.
    mSellCloser.watch();
}

// Collects the bag's emblems of one quality with their total price and asks before selling. Two
// emblems worth 100 and 150 silver are offered for 250.
void EmblemWearView::onekeySell(int32_t quality) {
    if (!layoutBuilt() || quality < 1 || quality > 3) return;
    _quality = quality;
    // Ids left from an earlier question, perhaps a cancelled one, must not join this sale.
    _sellIds.clear();
    // The sum is 64 bits wide, so many prices together do not overflow it.
    int64_t total = 0;
    for (const auto& item : _itemManager->get_emblem()) {
        if (!item || item->cfg_id < 1) continue;
        auto cfg = _itemManager->get_cfg(item->cfg_id);
        if (!cfg || cfg->quality != quality) continue;
        _sellIds.push_back(item->world_id);
        total += cfg->silver;
    }
    // Nothing of that quality: nothing to ask about or to sell.
    if (_sellIds.empty()) return;
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(text(TEXT_ASK_ALL_OK)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(text(TEXT_ASK_ALL_CANCEL)));
    // The quality names must have consecutive text numbers: quality 3 reads TEXT_QUALITY_1 + 2.
    Alert::show(
        text(TEXT_ASK_ALL) + text(TEXT_QUALITY_1 + quality - 1) + text(TEXT_ASK_ALL_2) + std::to_string(total) +
            text(TEXT_ASK_ALL_3),
        Alert::OK | Alert::CANCEL, [this](::common::uiComponents::CloseEvent* e) { onkeySellFun(e); }, true, BOX_WIDTH,
        BOX_HEIGHT, labels);
}

void EmblemWearView::onkeySellFun(::common::uiComponents::CloseEvent* event) {
    // Sells the ids gathered when the question was put, so the sale matches the total that was
    // shown.
    if (event && event->detail == Alert::OK && !_sellIds.empty()) _itemController->sell_item(_sellIds);
}

void EmblemWearView::get_stuff() {
    // The window key serves twice: its content type selects the event to send, and the key itself
    // is the payload that names the window.
    GameDispatcher::sendNotify(
        PopKey::contentEvent(GameBase::Main::view::map::ContentPopDic::getTypeByKey(PopKey::HZ_COPY)),
        runtime::Value(PopKey::HZ_COPY));
}

EmblemItem* EmblemWearView::cell(int32_t slot) const {
    return slot >= 1 && slot <= 3 ? _equipArr[slot].get() : nullptr;
}

void EmblemWearView::OnGetFromPool() {
    addEvent();
    // A page taken from the pool shows no selected emblem, whatever was selected when it was put
    // away.
    if (redrawBuilt()) showItemInfo(nullptr);
    ContentView::OnGetFromPool();
}

void EmblemWearView::OnPutIntoPool() {
    removeEvent();
    // The quality panel does not outlive the page's showing, nor its closer.
    mSellCloser.cancel(true);
    setShown(_sell, false);
    ContentView::OnPutIntoPool();
}

void EmblemWearView::onDeactive() {
    WearPage::onDeactive();
    // Only the clip is stopped. The arrow's value stays in _jt, and updateAll can start it again
    // from there.
    OnCircleEffEnd();
}

// The closers are cancelled and the arrow stopped before the slots and the base are disposed, so
// no callback reaches parts already taken down.
void EmblemWearView::dispose() {
    mTabCloser.cancel();
    mSellCloser.cancel();
    OnCircleEffEnd();
    disposeSlots(_equipArr);
    ContentView::dispose();
}

}  // namespace Module::emblem::wear
