/*
 * Fills the listing pop-up from TradeManager in two stages. The price and the action label come
 * from the opened listing and are there at once; the item part stays blank until the record
 * arrives and its event triggers a refresh. The same instance is reused for one listing after
 * another, so each opening reads the model again. The action closes the pop-up and sends the trade
 * id taken at the last refresh.
 */
#include "features/market/Module/Trade/view/TradeInfoView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "core/common/BitmapSprite.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Trade::view {

using Config::LanguageConfig;
using Module::Item::Main::ItemManager;

namespace {
constexpr const char* INFO_ITEM_TAB = "_N_item_tab";
constexpr const char* INFO_NAME = "_N_label_name";
constexpr const char* INFO_COUNT = "_N_label_num";
constexpr const char* INFO_PRICE = "_N_label_price";
constexpr const char* INFO_DES = "_N_label_des";
constexpr const char* INFO_ACTION = "_N_btn_buy";
constexpr const char* INFO_CANCEL = "_N_btn_cancel";
constexpr double INFO_PIC_X = 5, INFO_PIC_Y = 5;
}  // namespace

TradeInfoView::TradeInfoView() : TradeItemView(1) {
    setKey(KEY);
    registerPop(KEY);
    setUiRPath(LAYOUT);
}

// Cleared here as well as in dispose, so no item event can reach a destroyed view.
TradeInfoView::~TradeInfoView() { mBus.clear(); }

void TradeInfoView::onInitView() {
    bindTouchEvent(INFO_ACTION, [this] { buy(); }, INFO_CANCEL, [this] { cancel(); });
    mBus += ::common::Events::GameDispatcher::addNotify(TradeEvent::TRADE_BUY_INFO_CHANGE,
                                                        runtime::Listener(this, &TradeInfoView::refreshInfo));
    dimUnder(*this, DIM_COLOR);
    // The first opening may come before the layout exists, when setIsPop skips its refresh; these
    // two calls make up for it.
    setTradeID();
    setInfo();
}

void TradeInfoView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Without a skin there are no fields to fill, and onInitView does it later. Closing refreshes
    // nothing.
    if (value && skin()) refreshInfo();
}

void TradeInfoView::refreshInfo() {
    setTradeID();
    setInfo();
}

void TradeInfoView::setTradeID() {
    auto mgr = TradeManager::getInstance();
    _trade_id = mgr->buy_id();
    // Only the label depends on ownership. The button sends the same message either way, with just
    // the trade id.
    setText(INFO_ACTION, LanguageConfig::Get(mgr->isOwn(_trade_id) ? TEXT_WITHDRAW : TEXT_BUY));
    setText(INFO_PRICE, std::to_string(mgr->buy_price()));
}

void TradeInfoView::setInfo() {
    auto* tab = dynamic_cast<engine::display::DisplayObjectContainer*>(q(INFO_ITEM_TAB));
    const auto& item = TradeManager::getInstance()->item_info();
    // openListing resets the record when the item changes, so this branch is the usual first state
    // of a newly opened listing.
    if (!item) {
        // The opened listing's item has not come yet: nothing of another listing shows.
        hideStatIcons();
        if (_itemPic) _itemPic->removeFromParent();
        _itemPic.reset();
        for (const char* name : {INFO_NAME, INFO_COUNT, INFO_DES, STAT}) setText(name, "");
        return;
    }
    hideStatIcons();
    auto mgr = ItemManager::getInstance();
    auto cfg = mgr->get_cfg(item->cfg_id);
    // The old picture is taken out before a new one is made; otherwise each refresh would stack
    // another on the tab.
    if (_itemPic) _itemPic->removeFromParent();
    _itemPic.reset();
    if (cfg && tab) {
        _itemPic = std::make_shared<::common::BitmapSprite>(cfg->IconPath());
        _itemPic->setX(INFO_PIC_X);
        _itemPic->setY(INFO_PIC_Y);
        // Keeps the picture from taking touches meant for what lies under it.
        _itemPic->setTouchable(false);
        tab->addChild(_itemPic);
    }
    setText(INFO_COUNT, LanguageConfig::Get(TEXT_COUNT) + std::to_string(item->stack_num));
    if (cfg) {
        showMainStat(*cfg);
        setText(INFO_NAME, nameLine(*cfg));
        if (auto* name = t(INFO_NAME)) name->setColor(::common::Consts::Color::StarColor(cfg->quality));
    } else {
        // An item without a definition still gets a line to show: cfg_id 3001 reads "#3001". Its
        // count and attributes come from the record and need no definition.
        setText(INFO_NAME, "#" + std::to_string(item->cfg_id));
    }
    setText(INFO_DES, mgr->get_attri_format_2(item->attri));
}

void TradeInfoView::buy() {
    // Closes without waiting for the server. This class's setIsPop touches _trade_id only when
    // opening, so the id sent next is the one that was on display.
    setIsPop(false);
    TradeController::getInstance()->buy(_trade_id);
}

void TradeInfoView::cancel() { setIsPop(false); }

void TradeInfoView::dispose() {
    mBus.clear();
    PopContainer::dispose();
}

}  // namespace Module::Trade::view
