/*
 * Shows one reward band and handles its two taps: the gift's picture asks for the gift's contents,
 * the button opens the ranking of the activity chosen last. The band is kept from the constructor
 * on and drawn once the layout exists, then again whenever the list refills the cell. The tap
 * handlers live in mTouches and read the band when they run, so they need no new binding after a
 * refill.
 */
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/rank/Module/diamondRankReward/controller/DiamondRankRewardController.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/diamondRankReward/vo/DiamondRankRewardVo.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::diamondRankReward::view {

namespace {
void put(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}
// Layout children may be missing, so both helpers skip a null one.
void showIf(engine::display::DisplayObject* child, bool shown) {
    if (child) child->setVisible(shown);
}
}  // namespace

DiamondRankRewardItem::DiamondRankRewardItem(Band info) : _info(std::move(info)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

// The picture's handler holds this and must be gone before the row is.
DiamondRankRewardItem::~DiamondRankRewardItem() { mTouches.clear(); }

void DiamondRankRewardItem::onInitView() {
    put(t("_N_lbl_hdz"), "");
    put(t("_N_lbl_name"), "");
    // These parts of the shared layout have no use on a diamond band and stay hidden.
    showIf(q("_N_cav_jing"), false);
    showIf(q("_N_btn_lingqu"), false);
    // Binds a tap that counts only when the list was not being dragged; otherwise a swipe that
    // ends on a row would open something.
    auto tap = [this](engine::display::DisplayObject* target, auto fn) {
        if (!target) return;
        target->setTouchable(true);
        mTouches += engine::events::onTap(*target, [fn] {
            if (!::common::uiComponents::LMList::LMScroller::IsMoved()) fn();
        });
    };
    tap(q("_N_bit_wupin"), [this] { showGoodsHandler(); });
    if (auto* look = b("_N_btn_look")) look->setText(Config::LanguageConfig::Get(TEXT_LOOK));
    tap(q("_N_btn_look"), [] { lookRankHandler(); });
    // Runs last, when the layout's children can be found, and draws the band given to the
    // constructor.
    updateInfo(_info);
}

void DiamondRankRewardItem::updateInfo(Band info) {
    _info = std::move(info);
    // A band that comes before the layout is only kept; onInitView draws it.
    if (!skin() || !_info) return;
    put(t("_N_lbl_tj"), _info->desc);
    // A gift without a definition shows its band text only.
    auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(_info->libaoId);
    put(t("_N_lbl_djmc"), cfg ? cfg->name : std::string());
    if (!cfg) return;
    if (const std::string icon = cfg->IconPath(); !icon.empty()) loadSingleAndFill("_N_bit_wupin", icon);
    if (auto* frame = find<::common::uiComponents::Canvas>("_N_cav_frame_0"))
        frame->setStyle(common::Consts::Color::StarHeadTab(cfg->quality));
}

void DiamondRankRewardItem::showGoodsHandler() {
    // Uses the band held at the time of the tap, which after a refill is the new one.
    if (_info) Module::Item::Main::ItemController::getInstance()->request_bagInfo(_info->libaoId, 0);
}

// Static because the ranking belongs to the whole activity and not to one band.
void DiamondRankRewardItem::lookRankHandler() {
    using GameBase::Main::event::ShowContentEvent;
    const int32_t activity = model::DiamondRankRewardManager::getInstance()->currentSelectActivityId;
    // The order must stay that of the activities 86 to 90, since the activity less 86 is the
    // index: 88 takes the third event.
    const char* events[] = {
        ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_RECHARGE, ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_CONSUME,
        ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_LIANGJIN_CONSUME,
        ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_DREAM, ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_SHOP};
    const int32_t key = controller::DiamondRankRewardController::getPopKey(activity, 2);
    // getPopKey gives 0 outside 86 to 90, so this check also keeps the index below within the five
    // events.
    if (key == 0) return;
    ::common::Events::GameDispatcher::sendNotify(events[activity - 86], runtime::Value(key));
}

void DiamondRankRewardItem::dispose() {
    // The handlers go before the base class tears the row down.
    mTouches.clear();
    ModuleBaseView::dispose();
}

}  // namespace Module::diamondRankReward::view
