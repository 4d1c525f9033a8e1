/*
 * Shows a ranking reply as a list of places with the player's own row and rank below it, and runs
 * the countdown of the chosen activity. A reply goes through updateInfo, which drops other types,
 * keeps the reply and lets rowsOf split it. If the layout is not there yet, onInitView draws the
 * kept reply later.
 */
#include "features/rank/Module/diamondRankReward/view/DiamondRankView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankItem.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankList.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::diamondRankReward::view {

using model::DiamondRankRewardManager;

namespace {
// Gives null for a missing or parentless field, so users of the result check it first.
std::shared_ptr<common::Consts::ColorTxt> labelOver(engine::text::TextField* field) {
    return field && field->parent() ? common::Consts::ColorTxt::create(field, 3) : nullptr;
}
}  // namespace

DiamondRankView::DiamondRankView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

DiamondRankView::~DiamondRankView() = default;

void DiamondRankView::onInitView() {
    m_time_txt = labelOver(t("_N_lbl_djs_0"));
    if (auto* rank = t("_N_lbl_mypm")) {
        rank->setY(rank->y() - 5);
        m_myRank_txt = labelOver(rank);
    }
    _diamondList = std::make_shared<DiamondRankList>();
    _diamondList->setX(LIST_X);
    _diamondList->setY(LIST_Y);
    skin()->addChild(_diamondList);
    // Made without a record, so it shows the account's own data until a reply brings one.
    m_myRankItem = std::make_shared<DiamondRankItem>(nullptr, true);
    m_myRankItem->setVisible(true);
    m_myRankItem->setX(MINE_X);
    m_myRankItem->setY(MINE_Y);
    skin()->addChild(m_myRankItem);
    m_countdown.reset();
    showTime();
    // Passes the page's own type, so the type check lets the kept reply through.
    if (_rankInfo) updateInfo(_rankInfo, type);
}

void DiamondRankView::updateInfo(const std::shared_ptr<Socket::rankCmd::SCMD1306>& rankInfo, int32_t replyType) {
    // An answer for another ranking, such as a late one of type 11 while the page shows 13, must
    // not replace the rows.
    if (replyType != type) return;
    _rankInfo = rankInfo;
    if (!skin() || !_diamondList) return;
    // The reply stays as received: a reply shown twice gives the same picture.
    auto shown = DiamondRankRewardManager::rowsOf(rankInfo, Config::AccountInfo::id);
    if (shown.own) {
        // rowsOf gives an own record only with a place above 0, so a_rank is set here.
        m_myRankShown = std::to_string(shown.own->a_rank->value);
        m_myRankItem->updateInfo(shown.own);
    } else if (shown.ownMissing) {
        m_myRankShown = Config::LanguageConfig::Get(TEXT_NOT_RANKED);
        // Null makes the row fall back to the account's head, name, level and guild.
        m_myRankItem->updateInfo(nullptr);
    } else {
        // Reached when the reply is null or has no rows; the list below still gets its ten filler
        // places.
        m_myRankItem->updateInfo(nullptr);
    }
    if ((shown.own || shown.ownMissing) && m_myRank_txt) m_myRank_txt->setTxt(m_myRankShown);
    auto items = std::make_shared<runtime::Array>();
    items->reserve(shown.rows.size());
    for (const auto& node : shown.rows) items->push_back(DiamondRankList::box(node));
    _diamondList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void DiamondRankView::resetTimeEvent() {
    // Stops the running timer even when no activity is chosen and nothing is started again.
    removeTimeEvent();
    const int32_t activity = DiamondRankRewardManager::getInstance()->currentSelectActivityId;
    if (activity != 0) startCountdown(activity);
}

}  // namespace Module::diamondRankReward::view
