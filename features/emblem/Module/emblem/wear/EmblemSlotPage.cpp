/*
 * Runs the common part of a page that shows a hero strip and three emblem slots. Touching a hero
 * picks it and redraws the whole page, while touching a slot changes only the chosen emblem, its
 * panel and the cells. The chosen emblem is reached by reference through chosenEmblem(), and
 * updateEquips corrects it whenever it is no longer worn. Asked-for rises wait in mAsked until
 * showRisen finds the emblem improved or gone. Bag listening is switched on and off with the
 * page's pooling and activation.
 */
#include "features/emblem/Module/emblem/wear/EmblemSlotPage.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/display/Shown.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::emblem::wear {

using ::common::Events::GameDispatcher;
using Module::Item::Main::ItemManager;

namespace {

// The success words: bold, 26 points, rising to y 350 while fading out in 0.7 s.
constexpr int32_t DONE_FONT_SIZE = 26;
constexpr double DONE_SECONDS = 0.7, DONE_TARGET_Y = 350;
constexpr uint32_t DONE_COLOR = 0x00FF00;

}  // namespace

EmblemSlotPage::EmblemSlotPage(int32_t key, int32_t mode)
    : mode(mode) {
    setKey(key);
    _canSplit = true;
    hasReturnBtn = true;
    isShowContentBg = true;
    setDataRequester([this] { dataBuild(); });
    loadClass({EmblemMer::LAYOUT, EmblemItem::LAYOUT});
}

EmblemSlotPage::~EmblemSlotPage() { removeEvent(); }

void EmblemSlotPage::buildCells(engine::display::DisplayObjectContainer& parent, double x, double step, double y,
                                bool blank) {
    // Slots count from 1, as the worn emblem list does, so entry 0 of _equipArr stays empty. With
    // x 100 and step 50 the cells stand at 100, 150 and 200.
    for (int32_t slot = 1; slot <= 3; ++slot) {
        auto item = std::make_shared<EmblemItem>();
        item->mode = mode;
        item->_isEquip = slot;
        if (blank) item->setInfo(nullptr);
        item->setX(x + (slot - 1) * step);
        item->setY(y);
        parent.addChild(item);
        // The listener captures the cell as a raw pointer, so it adds no owner to the cell it
        // listens on. The slot is touched when the finger lifts, not when it lands.
        mTouches += item->addEventListener(
            engine::events::TouchEvent::TOUCH,
            engine::events::EventListener([this, slot, cell = item.get()](engine::events::Event* e) {
                auto* touch = dynamic_cast<engine::events::TouchEvent*>(e);
                if (touch && touch->getTouch(cell, engine::events::TouchPhase::ENDED)) touchEquip(slot);
            }));
        _equipArr[slot] = item;
    }
}

void EmblemSlotPage::buildMerList(double x, double y) {
    _merList = ::common::uiComponents::SimpleScroller::create<EmblemMerList>(nullptr);
    // fillCell reads the layout path when it makes a cell, so the path has to be set before the
    // list receives rows.
    _merList->mode = selectPurpose();
    _merList->cellLayoutPath = EmblemMer::LAYOUT;
    _merList->setX(x);
    _merList->setY(y);
    skin()->addChild(_merList);
    listenStrip(*_merList, [this](const Merc& merc) { touchMer(merc); });
}

// The hero is settled first, because the strip's marks and the slots both depend on the pick.
void EmblemSlotPage::updateAll() {
    checkFirstMer();
    updateMerList();
    updateEquips();
    updateEquipInfo();
}

void EmblemSlotPage::checkFirstMer() { pickStripHeroes(); }

void EmblemSlotPage::updateMerList() {
    if (_merList) _merList->data()->update(stripRows(mMercs));
}

// Keeps the chosen emblem while the hero still wears it, otherwise falls back to the first filled
// slot, or to 0 when nothing is worn. With 501 in slot 2, 502 in slot 3 and 400 chosen, the choice
// becomes 501.
void EmblemSlotPage::updateEquips() {
    if (!layoutBuilt()) return;
    const int32_t hero = chosenHero();
    const auto emblems = hero > 0 ? _itemManager->get_role_emblems(hero) : ItemManager::BaseList{};
    // The worn list may be shorter than four entries; a slot beyond its end counts as empty.
    auto slot = [&](int32_t i) { return static_cast<size_t>(i) < emblems.size() ? emblems[i] : nullptr; };
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= 3; ++i)
        if (auto e = slot(i)) ids.push_back(e->world_id);
    // This is a reference, so the assignment below changes the page's stored choice itself. The
    // panel is redrawn only when the choice was replaced.
    int32_t& chosen = chosenEmblem();
    if (std::find(ids.begin(), ids.end(), chosen) == ids.end()) {
        chosen = ids.empty() ? 0 : ids.front();
        updateEquipInfo();
    }
    for (int32_t i = 1; i <= 3; ++i)
        if (_equipArr[i]) _equipArr[i]->setInfo(slot(i));
}

void EmblemSlotPage::touchEquip(int32_t slot) {
    if (slot < 1 || slot > 3 || !_equipArr[slot]) return;
    const auto& item = _equipArr[slot]->vo();
    if (!item || item->world_id < 1) return;
    chosenEmblem() = item->world_id;
    updateEquipInfo();
    // The new choice is worn, so updateEquips leaves it alone and just refills the cells.
    updateEquips();
}

void EmblemSlotPage::touchMer(const Merc& merc) {
    if (!merc) return;
    pickHero(merc);
    updateAll();
}

void EmblemSlotPage::findKindIcons() {
    mIcons = {getChildDeeply("_N_atk_icon"),   getChildDeeply("_N_atk_icon_2"), getChildDeeply("_N_def_icon"),
              getChildDeeply("_N_def_icon_2"), getChildDeeply("_N_hp_icon"),    getChildDeeply("_N_hp_icon_2")};
}

// The icons lie in pairs by kind, so i / 2 gives the kind less one: kind 2 shows entries 2 and 3.
// A kind outside 1 to 3 hides all six.
void EmblemSlotPage::showKindIcons(int32_t kind) {
    for (size_t i = 0; i < mIcons.size(); ++i)
        setShown(mIcons[i], kind >= 1 && kind <= 3 && i / 2 == static_cast<size_t>(kind - 1));
}

EmblemItem* EmblemSlotPage::cell(int32_t slot) const {
    return slot >= 1 && slot <= 3 ? _equipArr[slot].get() : nullptr;
}

EmblemItem* EmblemSlotPage::cellOf(int32_t worldId) const {
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (_equipArr[slot] && _equipArr[slot]->vo() && _equipArr[slot]->vo()->world_id == worldId)
            return _equipArr[slot].get();
    return nullptr;
}

// Goes through the remembered rises and leaves each entry in one of three ways: a vanished emblem
// is dropped, one not yet above its remembered value stays for a later call, and a risen one is
// celebrated and dropped. An emblem remembered at 5 stays while it reads 5 and is celebrated at 6.
void EmblemSlotPage::showRisen(const std::function<int32_t(const Module::Item::Record::ItemBase&)>& measure,
                               int32_t textId) {
    for (auto it = mAsked.begin(); it != mAsked.end();) {
        auto item = _itemManager->get_item_by_id(it->first);
        if (!item) {
            it = mAsked.erase(it);
            continue;
        }
        if (measure(*item) <= it->second) {
            ++it;
            continue;
        }
        // A risen emblem that no cell shows is still dropped below, without clip or words.
        if (auto* target = cellOf(it->first)) {
            target->PlayEffect(1);
            auto words = runtime::Value::object();
            words.set("txt", runtime::Value(Config::LanguageConfig::Get(textId)));
            words.set("bold", runtime::Value(true));
            words.set("fontSize", runtime::Value(DONE_FONT_SIZE));
            words.set("delay", runtime::Value(DONE_SECONDS));
            words.set("ty", runtime::Value(DONE_TARGET_Y));
            words.set("alpha", runtime::Value(0));
            words.set("color", runtime::Value(static_cast<int32_t>(DONE_COLOR)));
            GameDispatcher::sendNotify("FlutterWordEffect", words);
        }
        it = mAsked.erase(it);
    }
}

void EmblemSlotPage::onItemChange() {
    updateEquips();
    updateEquipInfo();
}

void EmblemSlotPage::addEvent() {
    // Both taking from the pool and activation come here, so the old subscriptions go first and a
    // bag change is not handled twice. Listeners that a page adds in addPageEvents belong in mBus
    // too, or they would pile up with each call.
    removeEvent();
    mBus +=
        GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { onItemChange(); }));
    addPageEvents();
}

void EmblemSlotPage::removeEvent() { mBus.clear(); }

void EmblemSlotPage::OnGetFromPool() {
    addEvent();
    // Before the layout is built there is nothing to redraw, so the page only listens.
    if (layoutBuilt()) updateAll();
    ContentView::OnGetFromPool();
}

void EmblemSlotPage::OnPutIntoPool() {
    removeEvent();
    // Rises still waiting are forgotten, so the next showing does not celebrate an old request.
    mAsked.clear();
    ContentView::OnPutIntoPool();
}

void EmblemSlotPage::onActive() {
    ContentView::onActive();
    // Shown again without leaving the pool: listen again.
    addEvent();
}

void EmblemSlotPage::onDeactive() {
    ContentView::onDeactive();
    removeEvent();
}

void EmblemSlotPage::dispose() {
    removeEvent();
    // The touch listeners go before the cells they are attached to.
    mTouches.clear();
    for (auto& cell : _equipArr)
        if (cell) cell->dispose();
    ContentView::dispose();
}

}  // namespace Module::emblem::wear
