/*
 * Runs the item picker pop-up: a grid of sellable bag items beside the details of the touched one.
 * A cell's touch arrives as TRADE_TOUCH_ITEM with a world id and fills the details; the choice
 * itself stays in TradeManager, where confirm reads it. The view listens while it is popped up and
 * refills the grid on ITEM_CHANGE.
 */
#include "features/market/Module/Trade/view/sell/TradeSelectView.h"

#include <vector>

#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "features/market/Module/Trade/view/TradeTabList.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::Trade::view::sell {

using ::common::Events::GameDispatcher;
using Module::Item::Main::ItemManager;

namespace {
constexpr const char* PICK_NAME = "_N_label_name";
constexpr const char* PICK_SILVER = "_N_label_price1";
constexpr const char* PICK_ATTRIBUTES = "_N_label_sx";
constexpr const char* PICK_OK = "_L_btn_ok";
constexpr const char* PICK_CANCEL = "_R_btn_cancel";
}  // namespace

TradeSelectView::TradeSelectView() : TradeItemView(1) {
    setKey(KEY);
    registerPop(KEY);
    setUiRPath(LAYOUT);
}

TradeSelectView::~TradeSelectView() { mBus.clear(); }

// An unlisted quality gives no colour, and the name label then keeps the one it has.
std::optional<uint32_t> TradeSelectView::qualityColor(int32_t quality) {
    switch (quality) {
        case 1: return 0xFFFFFF;
        case 2: return 0x0E6114;
        case 3: return 0x003DB3;
        case 4: return 0x960281;
        case 5: return 0xE74F00;
        default: return std::nullopt;
    }
}

void TradeSelectView::onInitView() {
    // The grid takes the place of a holder at its corner.
    auto holder = std::make_shared<engine::display::Sprite>();
    holder->setX(GRID_X);
    holder->setY(GRID_Y);
    skin()->addChild(holder);
    _scroll = ::common::uiComponents::SimpleScroller::create<TradeTabList>(holder.get());
    // Added here only if create has not already given the scroller a parent.
    if (!_scroll->parent()) skin()->addChild(_scroll);
    hideStatIcons();
    setText(PICK_SILVER, " ");
    setText(STAT, " ");
    setText(PICK_NAME, "");
    setText(PICK_ATTRIBUTES, "");
    // The dimmer goes in at index 0, so it lies under the grid although it is added later.
    dimUnder(*this, DIM_COLOR);
    showInfo();
    addlistener();
    bindTouchEvent(PICK_OK, [this] { confirm(); }, PICK_CANCEL, [this] { setIsPop(false); });
}

void TradeSelectView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Before the skin exists there is nothing to fill; onInitView then does the same filling and
    // subscribing itself.
    if (!skin()) return;
    if (value) {
        showInfo();
        addlistener();
    } else {
        removelistener();
    }
}

void TradeSelectView::showInfo() {
    if (!_scroll) return;
    auto items = ItemManager::getInstance()->getCanSellItem();
    // Sorting moves the pointers about, so it works on a separate vector of its own.
    std::vector<BagItem> list(items.begin(), items.end());
    sortEquip(list);
    auto values = std::make_shared<runtime::Array>();
    // The boxed type must stay the shared pointer that TradeTabList unboxes, or the cells would
    // receive null items.
    for (const auto& item : list) values->push_back(runtime::Value::box(item));
    _scroll->data()->update(runtime::Value(values));
}

void TradeSelectView::showItemInfo(int32_t worldId) {
    hideStatIcons();
    auto mgr = ItemManager::getInstance();
    auto item = mgr->get_item_by_id(worldId);
    auto cfg = item ? mgr->get_cfg(item->cfg_id) : nullptr;
    // Covers id 0, an item no longer in the bag and one without a definition: the details go back
    // to zeros and empty texts.
    if (!item || !cfg) {
        setText(PICK_SILVER, "0");
        setText(STAT, "0");
        setText(PICK_NAME, "");
        setText(PICK_ATTRIBUTES, "");
        return;
    }
    showMainStat(*cfg);
    setText(PICK_SILVER, std::to_string(cfg->silver));
    setText(PICK_NAME, nameLine(*cfg));
    if (auto color = qualityColor(cfg->quality))
        if (auto* name = t(PICK_NAME)) name->setColor(*color);
    setText(PICK_ATTRIBUTES, mgr->get_attri_format(item->attri));
}

void TradeSelectView::confirm() {
    const int32_t chosen = TradeManager::getInstance()->select_id();
    // The stored id can outlast its item, so the bag is asked again before the selling window is
    // called up.
    if (chosen != 0 && ItemManager::getInstance()->get_item_by_id(chosen)) GameDispatcher::sendNotify(SHOW_SET_SELL);
}

void TradeSelectView::addlistener() {
    // Both onInitView and setIsPop subscribe; clearing first leaves one set of listeners,
    // whichever comes last.
    mBus.clear();
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE,
                                      runtime::Listener(this, &TradeSelectView::showInfo));
    mBus += GameDispatcher::addNotify(TradeEvent::TRADE_TOUCH_ITEM,
                                      runtime::Listener([this](::common::Events::ParamEvent* e) {
                                          showItemInfo(e ? e->param.toInt() : 0);
                                      }));
}

void TradeSelectView::removelistener() { mBus.clear(); }

void TradeSelectView::dispose() {
    // Listeners go first, so no event can refill the grid while it is being disposed.
    mBus.clear();
    if (auto grid = std::move(_scroll)) grid->dispose();
    PopContainer::dispose();
}

}  // namespace Module::Trade::view::sell
