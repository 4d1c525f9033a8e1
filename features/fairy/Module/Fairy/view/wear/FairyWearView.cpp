/*
 * Runs the wear page from touch to redraw: a touched fairy becomes the chosen one, the action
 * button is placed beside it, and the panel shows its details. The refresh methods read the hero
 * chosen in the strip and refill the slots and the grid from the item manager. ITEM_ID and MER_ID
 * carry the current fairy and hero between these steps, with 0 meaning none. The refreshes return
 * early until the layout is built. Event listening starts when the page leaves the pool and stops
 * when it goes back.
 */
#include "features/fairy/Module/Fairy/view/wear/FairyWearView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/wear/FairyMercList.h"
#include "features/fairy/Module/Fairy/view/wear/FairyWearList.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "platform/runtime/lang/CompareSort.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::Fairy::view::wear {

using ::common::Events::GameDispatcher;
using engine::display::DisplayObject;
using engine::display::setShown;
using engine::text::TextField;
using Module::Item::Main::ItemManager;
using YingLingNew::SelectHelper::model::YLSelectInstance;

namespace {

std::string text(int32_t n) { return Config::LanguageConfig::Get(n); }

void put(TextField* field, const std::string& value) {
    if (field) field->setText(value);
}

// The object must be non-null and already owned by a shared_ptr, since shared_from_this throws
// std::bad_weak_ptr otherwise.
std::shared_ptr<DisplayObject> shared(DisplayObject* object) {
    return std::static_pointer_cast<DisplayObject>(object->shared_from_this());
}

}  // namespace

// The closer's callback captures this, so the closer has to be cancelled before the page is gone;
// the destructor and dispose both do so.
FairyWearView::FairyWearView()
    : mode(emblem::EmblemInstance::EMBLEM_ITEM_FAIRY_WEAR),
      YLSelectMode(YLSelectInstance::MERC_SELECT_FAIRY_WEAR),
      _itemController(Module::Item::Main::ItemController::getInstance()),
      mCloser([this] { hideButton(); }) {
    setKey(GameBase::WindowMgr::model::PopKey::UI_FAIRY_WEAR);
    hasReturnBtn = true;
    isShowContentBg = true;
    loadClass({emblem::wear::EmblemMer::LAYOUT, FairyItem::LAYOUT});
    setUiRPath(LAYOUT);
}

FairyWearView::~FairyWearView() {
    removeEvent();
    mCloser.cancel();
}

void FairyWearView::onInitView() {
    setText("_N_label_info", text(TEXT_INFO));
    setText("_N_btn_view", text(TEXT_VIEW));

    _list = ::common::uiComponents::SimpleScroller::create<FairyWearList>(nullptr);
    _list->mode = mode;
    replaceElement(_list, getChildDeeply("_N_list"));
    // Without a parent after the replacement, the list would not be on the page, so the skin takes
    // it directly. The slot cells below get the same fallback.
    if (!_list->parent()) skin()->addChild(_list);
    mTouches += _list->addEventListener(
        "select", engine::events::EventListener([this](engine::events::Event*, const runtime::Value& data) {
            clickCard(FairyWearList::itemOf(data));
        }));
    _list->setIsShowScrollBar(true);

    // The strip's placeholder is made here instead of being looked up in the layout; it carries
    // the strip's position.
    auto place = std::make_shared<engine::display::Sprite>();
    place->setX(STRIP_X);
    place->setY(STRIP_Y);
    skin()->addChild(place);
    _merList = ::common::uiComponents::SimpleScroller::create<FairyMercList>(place.get());
    _merList->mode = YLSelectMode;
    listenStrip(*_merList, [this](const Merc& merc) { clickMer(merc); });
    skin()->addChild(_merList);

    _itemName = find<TextField>("_N_label_name");
    _des = find<TextField>("_N_label_skill");

    // Slots count from 1 to match the layout names item_1 to item_6, so _equipArr has one extra
    // entry and index 0 stays null. The touch callback copies n, because the loop variable is gone
    // by the time a touch arrives.
    for (int32_t n = 1; n <= SLOTS; ++n) {
        auto cell = FairyItem::slotCell(mode, n, mTouches, [this, n] { touchEquip(n); });
        replaceElement(cell, getChildDeeply("item_" + std::to_string(n)));
        if (!cell->parent()) skin()->addChild(cell);
        _equipArr[n] = cell;
    }

    _btn1 = find<::common::uiComponents::Scale9Button>("_N_btn_wear");
    // Shown only beside a touched fairy.
    setShown(_btn1, false);
    if (_btn1) mTouches += engine::events::onTap(*_btn1, [this] { onTouchBtn1(); });
    if (auto* view = getChildDeeply("_N_btn_view")) mTouches += engine::events::onTap(*view, [this] { touchPic(); });
    updateAll();
}

// The order matters: checkMer goes first, ahead of the steps that ask for the chosen hero, and
// updateMerc sets MER_ID before the grid and slots are refilled.
void FairyWearView::updateAll() {
    if (!layoutBuilt()) return;
    checkMer();
    updateMerc();
    updateList();
    updateMerList();
    updateEquip();
}

void FairyWearView::checkMer() {
    if (layoutBuilt()) pickStripHeroes();
}

void FairyWearView::updateMerList() {
    if (layoutBuilt() && _merList) _merList->data()->update(stripRows(mMercs));
}

// With no hero chosen, or none found under the id, MER_ID becomes 0 and clickCard then keeps the
// wear button hidden.
void FairyWearView::updateMerc() {
    if (!layoutBuilt()) return;
    const int32_t id = chosenHero();
    auto hero = id != 0 ? _ylManager->getBaseInfoByMercId(static_cast<Socket::MercId>(id)) : nullptr;
    MER_ID = hero ? static_cast<int32_t>(hero->mercId) : 0;
    // The fairy is looked up again by id so the panel follows its present level; a null result
    // clears the panel and resets ITEM_ID.
    showItemInfo(_itemManager->get_item_by_id(ITEM_ID));
}

void FairyWearView::updateEquip() {
    if (!layoutBuilt()) return;
    const int32_t id = chosenHero();
    // An id below 1 gives an empty list, which makes the loop clear all six slots.
    const auto worn = id >= 1 ? _itemManager->get_role_fairys(id) : ItemManager::BaseList{};
    // Slots count from 1 and worn from 0: with two fairies worn, slots 1 and 2 take worn[0] and
    // worn[1], and slots 3 to 6 get null.
    for (int32_t n = 1; n <= SLOTS; ++n)
        if (_equipArr[n]) _equipArr[n]->setInfo(static_cast<size_t>(n) <= worn.size() ? worn[n - 1] : nullptr);
}

void FairyWearView::updateList() {
    if (!layoutBuilt() || !_list) return;
    auto fairies = _itemManager->get_fairys_no_exp();
    runtime::sortByComparator(fairies, &emblem::wear::EmblemWearView::sort_equip);
    _list->show(fairies);
    _list->setIsShowScrollBar(true);
}

void FairyWearView::showItemInfo(const Item& itemBase) {
    _showItem = itemBase;
    auto cfg = itemBase ? _itemManager->get_cfg(itemBase->cfg_id) : nullptr;
    if (!cfg) {
        ITEM_ID = 0;
        put(_itemName, "");
        put(_des, "");
        return;
    }
    ITEM_ID = itemBase->world_id;
    auto model = manager::FairyMgr::getInstance();
    if (_itemName) {
        // A fairy at level 3 of 10 reads as its name followed by （Lv.3/10）.
        _itemName->setText(cfg->name + "（Lv." + std::to_string(itemBase->strong) + "/" +
                           std::to_string(model->getMaxLv(itemBase->cfg_id)) + "）");
        _itemName->setColor(::common::Consts::Color::StarColor(cfg->quality));
    }
    if (auto level = model->getAttriVo(itemBase->cfg_id, itemBase->strong)) put(_des, level->des);
}

// The position is in the coordinates of the button's parent. With on false the button is placed
// but stays hidden and untouchable.
void FairyWearView::showButton(double x, double y, const char* caption, bool on) {
    if (!_btn1) return;
    _btn1->setX(x);
    _btn1->setY(y);
    _btn1->setText(caption);
    _btn1->setVisible(on);
    _btn1->setTouchable(on);
    _btn1->setFontColor(on ? LABEL_ON : LABEL_OFF);
    // The button is held as a raw pointer, so shared() recovers the owning pointer for addChild.
    // The parent stays the same; what can change is the button's order among its children.
    if (auto* parent = _btn1->parent()) parent->addChild(shared(_btn1));
}

void FairyWearView::hideButton() { setShown(_btn1, false); }

void FairyWearView::markChosen(int32_t worldId) { emblem::Manager::EmblemMgr::getInstance()->select_dic[mode] = worldId; }

// Choosing comes before the check for an empty cell, so touching one still changes the choice but
// leaves the button and the panel as they were.
void FairyWearView::clickCard(const Item& item) {
    if (!layoutBuilt()) return;
    choose(item);
    if (!item || item->world_id < 1 || !_list) return;
    DisplayObject* cell = cellShowing<FairyItem>(*_list, item->world_id);
    // Cell positions are relative to the list, so both offsets are added: a list at (20, 300) and
    // a cell at (100, 80) put the button at (180, 370). If no cell shows the fairy, the button is
    // not moved but the panel still updates.
    if (cell)
        showButton(_list->x() + cell->x() + BUTTON_DX, _list->y() + cell->y() + BUTTON_DY, CAPTION_WEAR, MER_ID != 0);
    mCloser.restart();
    showItemInfo(item);
    if (item->state == 1) _itemController->set_tip(item->world_id);
}

// Slot cells need no list offset. An empty slot returns before choosing, so the earlier choice
// stands.
void FairyWearView::touchEquip(int32_t n) {
    auto* cell = slot(n);
    if (!cell || !cell->vo()) return;
    // Holding its own copy keeps the fairy valid through the calls below, even if the cell is
    // given another one meanwhile.
    const Item item = cell->vo();
    choose(item);
    showButton(cell->x() + BUTTON_DX, cell->y() + BUTTON_DY, CAPTION_TAKE_OFF, true);
    mCloser.restart();
    showItemInfo(item);
}

void FairyWearView::onTouchBtn1() {
    // The button stays up when wearOrTakeOff reports false, so it can be touched again.
    if (wearOrTakeOff()) hideButton();
}

void FairyWearView::touchPic() { controller::FairyCtrl::getInstance()->showPreview(_showItem); }

// The hero is picked before the refresh, which reads the choice. The button is hidden because it
// stood beside a fairy touched under the previous choice.
void FairyWearView::clickMer(const Merc& merc) {
    if (!merc) return;
    pickHero(merc);
    hideButton();
    updateAll();
}

// The range check keeps 0 and numbers above SLOTS from indexing the array; they give null, as does
// a slot not yet built.
FairyItem* FairyWearView::slot(int32_t n) const { return n >= 1 && n <= SLOTS ? _equipArr[n].get() : nullptr; }

void FairyWearView::OnGetFromPool() {
    addEvent();
    mCloser.watch();
    ContentView::OnGetFromPool();
}

// Undoes OnGetFromPool, so a pooled page neither listens for events nor waits for a closing touch.
void FairyWearView::OnPutIntoPool() {
    removeEvent();
    ContentView::OnPutIntoPool();
    mCloser.cancel();
}

// Back from the preview without leaving the pool: shown anew.
void FairyWearView::onActive() {
    WearPage::onActive();
    updateAll();
}

// The closer is cancelled first because its callback reaches the button, and the slot cells are
// disposed before the base page.
void FairyWearView::dispose() {
    mCloser.cancel();
    disposeSlots(_equipArr);
    ContentView::dispose();
}

}  // namespace Module::Fairy::view::wear
