/*
 * Draws one bag item as a grid cell and keeps its tick in step with the choice held by
 * TradeManager. A tap stores the item's world id in the manager and then broadcasts
 * TRADE_TOUCH_ITEM; the cells listen to that event, so the old choice loses its tick as the new
 * one gains it. Data may arrive before the skin exists: it is kept and drawn once the view is
 * initialised.
 */
#include "features/market/Module/Trade/view/TradeTabItem.h"

#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/market/Module/Trade/TradeEvent.h"
#include "features/market/Module/Trade/TradeManager.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace Module::Trade::view {

using ::common::Events::GameDispatcher;

namespace {
constexpr const char* CELL_NUM = "_num";
constexpr const char* CELL_LEVEL = "_lv";
constexpr const char* CELL_FRAME = "_itemTab";
constexpr const char* CELL_ICON = "_itemPic";
constexpr const char* CELL_TICK = "_gou";
}  // namespace

TradeTabItem::TradeTabItem(Item info) : _info(std::move(info)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
    // A cell built after a choice was made has missed the event, so it starts from the manager's
    // stored id.
    _select_id = TradeManager::getInstance()->select_id();
    mSubs2 += GameDispatcher::addNotify(TradeEvent::TRADE_TOUCH_ITEM,
                                        runtime::Listener([this](::common::Events::ParamEvent* e) {
                                            dismiss(e ? e->param.toInt() : 0);
                                        }));
}

// The listeners capture this and must not outlive the cell.
TradeTabItem::~TradeTabItem() { mSubs2.clear(); }

void TradeTabItem::onInitView() {
    setVisible({CELL_NUM}, false);
    mSubs2 += addEventListener(engine::events::TouchEvent::TOUCH,
                               engine::events::EventListener([this](engine::events::Event* e) { onTouchHandler(e); }));
    // Draws the item given to the constructor, which could not be shown while there was no skin.
    setInfo(_info);
}

void TradeTabItem::setInfo(Item info) {
    _info = std::move(info);
    if (!skin() || !_info) return;
    _world_id = _info->world_id;
    // Without a definition the level, frame and icon are left as they are, but the tick is still
    // judged.
    if (auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_info->cfg_id)) {
        setText(CELL_LEVEL, "Lv." + std::to_string(cfg->level));
        if (auto* frame = c(CELL_FRAME)) frame->setStyle(::common::Consts::Color::StarHeadTab(cfg->quality));
        loadSingleAndFill(CELL_ICON, cfg->IconPath());
    }
    judge();
}

void TradeTabItem::judge() { setVisible({CELL_TICK}, ticked()); }

// Zero means "none" on both sides, so a cell without an item is not ticked while nothing is
// chosen. With 7 selected, just a cell of world id 7 passes.
bool TradeTabItem::ticked() const { return _world_id != 0 && _select_id != 0 && _world_id == _select_id; }

void TradeTabItem::dismiss(int32_t selected) {
    _select_id = selected;
    // Without a skin the new id is just remembered; setInfo judges it later.
    if (skin()) judge();
}

void TradeTabItem::onTouchHandler(engine::events::Event* event) {
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !touch->getTouch(this, engine::events::TouchPhase::ENDED)) return;
    if (::common::uiComponents::help::ScrollPanelHelp::onDrag(this)) return;
    choose();
}

void TradeTabItem::choose() {
    if (_world_id == 0) return;
    // Stored before the broadcast, so a listener that asks the manager already reads the new id.
    TradeManager::getInstance()->setSelect_id(_world_id);
    GameDispatcher::sendNotify(TradeEvent::TRADE_TOUCH_ITEM, runtime::Value(_world_id));
}

}  // namespace Module::Trade::view
