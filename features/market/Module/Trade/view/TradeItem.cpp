/*
 * Shows one listing as a row and starts the opening of its detail pop-up. setInfo can be called
 * again to move the same row to another listing, and it copies the ids that open later uses. A
 * finished tap leads to open, which records the listing in TradeManager, requests the item record
 * and then raises the show event; that order matters, as the later steps rely on the recorded
 * listing.
 */
#include "features/market/Module/Trade/view/TradeItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/Trade/Record/TradeInfo.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"

namespace Module::Trade::view {

using ::common::Consts::Color;

namespace {
constexpr const char* ROW_FRAME = "_L_canvas_wpk";
constexpr const char* ROW_ICON = "_L_icon_zbicon";
constexpr const char* ROW_NAME = "_L_label_name";
constexpr const char* ROW_LEVEL = "_L_label_lv";
constexpr const char* ROW_TIME = "_L_label_timer";
constexpr const char* ROW_PRICE = "_L_label_price";
}  // namespace

// Only stores the listing; the fields are filled once onInitView has a layout to write to.
TradeItem::TradeItem(Info info) : _info(std::move(info)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
    keepFills(KEPT_ICONS);
}

TradeItem::~TradeItem() = default;

void TradeItem::onInitView() {
    mTouch += addEventListener(engine::events::TouchEvent::TOUCH,
                               engine::events::EventListener([this](engine::events::Event* e) { onTouchHandler(e); }));
    // Set up before setInfo, which gives this frame its first style.
    if (auto* frame = c(ROW_FRAME)) frame->keepCuts(Color::HEAD_TABS);
    // Passes a copy of the pointer, so setInfo can move it back into _info without losing the
    // listing.
    setInfo(_info);
}

void TradeItem::writeTimeText(std::string& out, const Record::TradeInfo& info) {
    // Rows use their own expired text here, not the ended text of writeTime. The multiplication is
    // done in double because it would overflow int32_t: 1,700,000,000 seconds becomes
    // 1,700,000,000,000 ms.
    if (static_cast<double>(info.end_time) * 1000.0 < TradeManager::deviceNowMs())
        out = Config::LanguageConfig::Get(TEXT_EXPIRED);
    else
        TradeManager::writeTime(out, info.end_time);
}

void TradeItem::setInfo(Info info) {
    _info = std::move(info);
    // Before the layout is there the listing is kept and nothing else happens; the ids below stay
    // 0, which also makes open do nothing.
    if (!skin() || !_info) return;
    _world_id = _info->world_id;
    _trade_id = _info->trade_id;
    _account_id = _info->account_id;
    // A listing whose item has no definition shows its id for a name.
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_info->cfg_id);
    if (cfg)
        setText(ROW_NAME, cfg->name);
    else
        setText(ROW_NAME, "#" + std::to_string(_info->cfg_id));
    // Without a definition the row falls back to quality 1 for the name colour and the frame, and
    // to level 0.
    if (auto* name = t(ROW_NAME)) name->setColor(Color::StarColor(cfg ? cfg->quality : 1));
    setText(ROW_LEVEL, std::to_string(cfg ? cfg->level : 0));
    if (auto* frame = c(ROW_FRAME)) frame->setStyle(Color::StarHeadTab(cfg ? cfg->quality : 1));
    // Worked out when the row takes a listing; nothing in this class counts the text down
    // afterwards.
    writeTimeText(_timeText, *_info);
    setText(ROW_TIME, _timeText);
    setText(ROW_PRICE, std::to_string(_info->price));
    if (cfg) {
        cfg->iconPathInto(_iconPath);
        loadSingleAndFill(ROW_ICON, _iconPath);
    }
}

void TradeItem::onTouchHandler(engine::events::Event* event) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    // Acts on the end of a touch on this row alone; beginnings and moves are ignored.
    if (!touch || !touch->getTouch(this, engine::events::TouchPhase::ENDED)) return;
    // A finger lifted after scrolling the list also ends on a row, and must not open it.
    if (::common::uiComponents::LMList::LMScroller::IsMoved()) return;
    open();
}

void TradeItem::open() {
    if (_world_id == 0 || !_info) return;
    // Has to come first: the pop-up reads its id and price from the manager, and the item answer
    // is matched against the world id stored here.
    TradeManager::getInstance()->openListing(*_info);
    // The seller's account id goes along because the item is named by the seller's instance id.
    // The answer comes back through ItemMarketAnswers::tradeItemInfo.
    Module::Item::Main::ItemController::getInstance()->get_other_info(Module::Item::ItemEventType::ITEM_GET_TYPE_TRADE,
                                                                      _account_id, _world_id);
    ::common::Events::GameDispatcher::sendNotify(SHOW_INFO);
}

}  // namespace Module::Trade::view
