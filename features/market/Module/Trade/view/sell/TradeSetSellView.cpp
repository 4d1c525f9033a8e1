/*
 * Shows the item chosen in TradeManager and turns a typed price into a sell request. setInfo
 * copies the chosen id and the minimum price into the view, once when the layout is built and
 * again at each later opening. confirm checks the typed text against those copies, so the item
 * sent is the one setInfo last read, even if the selection has changed since. cancel closes the
 * pop-up and calls the picker back.
 */
#include "features/market/Module/Trade/view/sell/TradeSetSellView.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/Trade/TradeController.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"

namespace Module::Trade::view::sell {

using Config::LanguageConfig;
using Module::Item::Main::ItemManager;

namespace {
constexpr const char* PRICE_HEAD = "_N_head";
constexpr const char* PRICE_NAME = "_N_name";
constexpr const char* PRICE_COUNT = "_N_num";
constexpr const char* PRICE_GOLD = "_N_label_gold";
constexpr const char* PRICE_DES = "_N_des";
constexpr const char* PRICE_INPUT = "_N_input";
constexpr const char* PRICE_OK = "_L_btn_ok";
constexpr const char* PRICE_CANCEL = "_R_btn_cancel";
}  // namespace

TradeSetSellView::TradeSetSellView() : TradeItemView(1) {
    setKey(KEY);
    registerPop(KEY);
    setUiRPath(LAYOUT);
}

TradeSetSellView::~TradeSetSellView() = default;

int32_t TradeSetSellView::goldOf(int32_t silver) {
    // Widened to 64 bits so that neither s + 9 near the largest int32 nor -s at the smallest can
    // overflow.
    const int64_t s = silver;
    // Adding 9 before dividing rounds up: 41 gives 50 / 10 = 5, while 40 gives 4. Negative values
    // round towards zero, so -15 gives -1.
    return static_cast<int32_t>(s > 0 ? (s + 9) / 10 : -(-s / 10));
}

void TradeSetSellView::onInitView() {
    if (auto* input = q(PRICE_INPUT)) input->setTouchable(true);
    setText(PRICE_GOLD, "0");
    skin()->setX(SKIN_X);
    skin()->setY(SKIN_Y);
    // The editable field is created over the layout's input frame. Without a frame _price stays
    // null, which its other users check for.
    if (auto* frame = q(PRICE_INPUT)) {
        _price = fieldOver(*frame, "0");
        skin()->addChild(_price);
    }
    dimUnder(*this, DIM_COLOR);
    bindTouchEvent(PRICE_OK, [this] { confirm(); }, PRICE_CANCEL, [this] { cancel(); });
    // Runs after the field is created, so that the minimum price can be written into it.
    setInfo();
}

void TradeSetSellView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Before the layout is built there is no skin to fill; onInitView then calls setInfo itself.
    if (value && skin()) setInfo();
}

void TradeSetSellView::setInfo() {
    // Written first so that the early return below leaves the "item gone" text in the field; an
    // item that is found overwrites it with its minimum price.
    if (_price) _price->setText(LanguageConfig::Get(TEXT_ITEM_GONE));
    hideStatIcons();
    _world_id = TradeManager::getInstance()->select_id();
    auto mgr = ItemManager::getInstance();
    auto item = mgr->get_item_by_id(_world_id);
    if (!item) return;
    auto cfg = mgr->get_cfg(item->cfg_id);
    setText(PRICE_COUNT, std::to_string(item->stack_num));
    // An item without a config gets a minimum of 0 and a gold figure of goldOf(0) = 0.
    _min_price = cfg ? cfg->min_price : 0;
    if (_price) _price->setText(std::to_string(_min_price));
    setText(PRICE_GOLD, std::to_string(goldOf(cfg ? cfg->silver : 0)));
    if (!cfg) return;
    loadSingleAndFill(PRICE_HEAD, cfg->IconPath());
    if (auto* head = q(PRICE_HEAD)) head->setTouchable(false);
    showMainStat(*cfg);
    setText(PRICE_NAME, nameLine(*cfg));
    if (auto* name = t(PRICE_NAME)) name->setColor(::common::Consts::Color::StarColor(cfg->quality));
    setText(PRICE_DES, mgr->get_attri_format_2(item->attri));
}

void TradeSetSellView::confirm() {
    auto mgr = TradeManager::getInstance();
    const std::string text = _price ? _price->text() : std::string();
    // Both refusals return with the pop-up still open, so the price can be changed and confirmed
    // again.
    switch (mgr->checkSell(_world_id, text, _min_price)) {
        case TradeManager::SellCheck::BelowMinimum:
            warnTip(LanguageConfig::Get(TradeManager::TEXT_BELOW_MINIMUM));
            return;
        case TradeManager::SellCheck::Full: warnTip(LanguageConfig::Get(TradeManager::TEXT_FULL)); return;
        case TradeManager::SellCheck::Send:
            // Dereferencing the parsed price relies on checkSell answering Send only for text that
            // typedPrice can parse.
            TradeController::getInstance()->sell(_world_id, *TradeManager::typedPrice(text));
            setIsPop(false);
            return;
    }
}

void TradeSetSellView::cancel() {
    setIsPop(false);
    ::common::Events::GameDispatcher::sendNotify(SHOW_SELECT);
}

void TradeSetSellView::dispose() {
    // The field was added by code and not by the layout, so it is taken off the skin before the
    // base class tears the view down.
    if (_price) _price->removeFromParent();
    PopContainer::dispose();
}

}  // namespace Module::Trade::view::sell
