/*
 * Draws one reward row of the event page and turns its taps into requests. Once the layout is
 * built, the parts are looked up, the taps are hooked and the stored row is drawn; a later row
 * goes through the same drawing step. The row supplies the gift and the condition, while the
 * event's manager supplies the winner, the player's rank and the taken flag. Claiming goes to the
 * controller, and looking at a ranking goes out as a content event.
 */
#include "features/summon/Module/YingLingNew/CallActivity/view/activity/YLCallActivityItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/summon/Module/YingLingNew/CallActivity/controller/YLCallActivityCtrl.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/vo/YLCallActivityCfgVo.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::YingLingNew::CallActivity::view::activity {

using Config::LanguageConfig;
using model::YLCallActivityManager;

namespace {

void showIf(engine::display::DisplayObject* object, bool visible) {
    if (object) object->setVisible(visible);
}

void put(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

// Touch and colour change together, so a greyed button also takes no taps; onClaim relies on this
// and does not test the rank again.
void enable(common::uiComponents::Scale9Button* button, bool on) {
    if (!button) return;
    button->setTouchable(on);
    button->setFontColor(on ? YLCallActivityItem::ON_COLOR : YLCallActivityItem::OFF_COLOR);
}

}  // namespace

// The row is stored before the layout path is set, because a layout already loaded is built inside
// that call and onInitView then draws m_data.
YLCallActivityItem::YLCallActivityItem(Row row) : m_data(std::move(row)) {
    _atlasName = ATLAS;
    setUiRPath(LAYOUT);
}

YLCallActivityItem::~YLCallActivityItem() = default;

void YLCallActivityItem::onInitView() {
    m_itemPic = q("_N_bit_wupin");
    m_tipBg_bm = q("_N_lbl_smdii");
    m_getRewardBtn = b("_N_btn_lingqu");
    m_lookRankBtn = b("_N_btn_look");
    m_itemNameTxt = t("_N_lbl_djmc");
    m_tipTxt = t("_N_lbl_shuoming");
    m_rewardLabelTxt = t("_N_lbl_hdz");
    m_winnerNameTxt = t("_N_lbl_name");
    m_conditionTxt = t("_N_lbl_tj");
    showIf(q("_N_cav_jing"), false);
    if (m_lookRankBtn) m_lookRankBtn->setText(LanguageConfig::Get(TEXT_LOOK));
    if (m_itemPic) m_itemPic->setTouchable(true);
    setupEvents();
    update(m_data);
}

// Before the layout exists this only stores the row, and onInitView draws it later. Both branches
// below set the visibility of the same parts, so an item given a row of another kind keeps nothing
// from the previous one.
void YLCallActivityItem::update(Row row) {
    m_data = std::move(row);
    if (!skin() || !m_data) return;
    // A gift without a definition gives an empty path, and then no picture is loaded.
    if (const std::string icon = m_data->gift_icon_path(); !icon.empty()) loadSingleAndFill("_N_bit_wupin", icon);
    put(m_itemNameTxt, m_data->gift_name());
    put(m_tipTxt, LanguageConfig::Get(TEXT_TIP));
    put(m_conditionTxt, m_data->condition);
    showIf(m_tipTxt, true);
    showIf(m_tipBg_bm, true);
    auto& manager = *YLCallActivityManager::instance();
    if (m_data->type == YLCallActivityManager::RANK_TYPE_ORANGE_CARDE) {
        showIf(m_tipTxt, false);
        showIf(m_tipBg_bm, false);
        const auto* list = manager.getListByType(YLCallActivityManager::RANK_TYPE_ORANGE_CARDE);
        // The list is null before the first reply and its front entry may carry no name; both
        // cases end in an empty winner, which blanks the caption as well.
        const auto first = list && !list->empty() ? list->front() : nullptr;
        // A name is shown as it came, never read as coloured-text marks.
        const std::string winner = first && first->c_userName ? *first->c_userName : std::string();
        put(m_rewardLabelTxt, winner.empty() ? std::string() : LanguageConfig::Get(TEXT_WINNER));
        put(m_winnerNameTxt, winner);
        const int32_t rank = manager.getMyRankByType(YLCallActivityManager::RANK_TYPE_ORANGE_CARDE);
        // For a band of 1 to 3, rank 2 enables the button until the reward is taken; rank 4, or -1
        // for no own entry, leaves it grey.
        enable(m_getRewardBtn, m_data->holds(rank) && !manager.hasGetReward(m_data->type));
        showIf(m_getRewardBtn, true);
        showIf(m_rewardLabelTxt, true);
        showIf(m_winnerNameTxt, true);
        showIf(m_lookRankBtn, false);
    } else {
        showIf(m_rewardLabelTxt, false);
        showIf(m_winnerNameTxt, false);
        showIf(m_getRewardBtn, false);
        showIf(m_lookRankBtn, true);
    }
}

void YLCallActivityItem::setupEvents() {
    // Parts that were not found are skipped. The handlers capture this, so their subscriptions are
    // kept in mTouches and end with the item.
    auto tap = [this](engine::display::DisplayObject* target, void (YLCallActivityItem::*fn)()) {
        if (!target) return;
        mTouches += engine::events::onTap(*target, [this, fn] {
            // A touch that scrolled the list must not count as a tap on the row under the finger.
            if (!::common::uiComponents::LMList::LMScroller::IsMoved()) (this->*fn)();
        });
    };
    tap(m_itemPic, &YLCallActivityItem::onIcon);
    tap(m_getRewardBtn, &YLCallActivityItem::onClaim);
    tap(m_lookRankBtn, &YLCallActivityItem::onLook);
}

void YLCallActivityItem::clearEvents() { mTouches.clear(); }

void YLCallActivityItem::onClaim() {
    if (m_data) controller::YLCallActivityCtrl::instance()->reqReward(m_data->type);
}

// The content type is part of the event's name, and the payload is the page key belonging to the
// row's ranking kind.
void YLCallActivityItem::onLook() {
    if (!m_data) return;
    ::common::Events::GameDispatcher::sendNotify(
        std::string(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT) +
            std::to_string(controller::YLCallActivityCtrl::CONTENT_TYPE),
        runtime::Value(YLCallActivityManager::getKeyByRankType(m_data->type)));
}

void YLCallActivityItem::onIcon() {
    if (m_data) Module::Item::Main::ItemController::getInstance()->request_bagInfo(m_data->gift_id(), 0);
}

void YLCallActivityItem::dispose() {
    clearEvents();
    ModuleBaseView::dispose();
}

}  // namespace Module::YingLingNew::CallActivity::view::activity
