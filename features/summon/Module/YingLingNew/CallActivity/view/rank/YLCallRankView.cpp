/*
 * Builds a ranking page whose window key decides everything on it: the ranking kind to read, the
 * activity whose end is counted down to, and the caption of the ranked value. The rows and the
 * player's own rank come from YLCallActivityManager. An answer event for the page's kind leads
 * back to updateList, which redraws the rank text, the list and the own entry together.
 */
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankView.h"

#include <cmath>

#include "core/Config/LanguageConfig.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/summon/Module/YingLingNew/CallActivity/model/YLCallActivityManager.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankItem.h"
#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankList.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::YingLingNew::CallActivity::view::rank {

using model::YLCallActivityManager;

YLCallRankView::YLCallRankView() : CallPage(KEY) {
    // No end is known yet; setPageKey fills it in once it finds the notice of the key's activity.
    m_countdown.setEnd(NAN);
    setUiRPath(LAYOUT);
}

YLCallRankView::~YLCallRankView() = default;

// Null until onInitView has built the list.
common::uiComponents::LMList::LMList* YLCallRankView::pageList() const { return m_rankList.get(); }

void YLCallRankView::onInitView() {
    if ((m_myRankLabel_txt = labelOver(t("_N_lbl_pmbq"))))
        m_myRankLabel_txt->setTxt(Config::LanguageConfig::Get(TEXT_MY_RANK));
    m_myRank_txt = labelOver(t("_N_lbl_mypm"));
    if (auto* caption = t("_N_lbl_jsbq_0")) caption->setText(Config::LanguageConfig::Get(TEXT_CAPTION));
    m_rankList = std::make_shared<YLCallRankList>();
    // The key must reach the list before updateList hands it data, as cells are built with the
    // list's key; with the initial -1 their value caption would match no ranking.
    m_rankList->setKey(key());
    m_rankList->setX(LIST_X);
    m_rankList->setY(LIST_Y);
    skin()->addChild(m_rankList);
    const int32_t kind = YLCallActivityManager::getRankTypeByKey(key());
    // The last argument marks the row as the player's own, so without a ranked record it falls
    // back to account data instead of a placeholder.
    m_myRankItem =
        std::make_shared<YLCallRankItem>(YLCallActivityManager::instance()->getMyRankVoByType(kind), key(), true);
    m_myRankItem->setVisible(true);
    m_myRankItem->setX(MINE_X);
    m_myRankItem->setY(MINE_Y);
    skin()->addChild(m_myRankItem);
    updateList();
    countdownOn(t("_N_lbl_djs_0"));
}

// May run before the list exists, in which case onInitView passes the key on later. Rows already
// drawn take the new caption when updateList next runs.
void YLCallRankView::setPageKey(int32_t value) {
    setKey(value);
    if (m_rankList) m_rankList->setKey(value);
    const int32_t activity = YLCallActivityManager::getAcitiveIDByKey(value);
    if (auto notice = Module::Welfare::module::WelfareManager::getInstance()->getHDByType(activity))
        m_countdown.setEnd(static_cast<double>(notice->endTime));
}

void YLCallRankView::updateList() {
    auto& manager = *YLCallActivityManager::instance();
    const int32_t kind = YLCallActivityManager::getRankTypeByKey(key());
    showMyRank();
    // With no list for this kind the rows stay as they are, but the own rank and entry are still
    // refreshed.
    if (const auto* entries = manager.getListByType(kind); entries && m_rankList) {
        auto items = std::make_shared<runtime::Array>();
        items->reserve(entries->size());
        // Boxed with the list's own helper so that its unbox finds the same type; a value of
        // another type would unbox to null and draw a placeholder.
        for (const auto& entry : *entries) items->push_back(YLCallRankList::box(entry));
        m_rankList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
    }
    if (m_myRankItem) m_myRankItem->update(manager.getMyRankVoByType(kind), key());
}

void YLCallRankView::showMyRank() {
    const int32_t rank =
        YLCallActivityManager::instance()->getMyRankByType(YLCallActivityManager::getRankTypeByKey(key()));
    // Ranks start at 1: a rank of 0 shows NO_RANK, a rank of 1 shows "1". The text is stored even
    // when the label is absent, so myRankText can still report it.
    m_myRankShown = rank < 1 ? NO_RANK : std::to_string(rank);
    if (m_myRank_txt) m_myRank_txt->setTxt(m_myRankShown);
}

void YLCallRankView::listenModel(runtime::Subscriptions& events) {
    events += YLCallActivityManager::instance()->addEventListener(
        YLCallActivityManager::EVENT_RANK_LIST_BACK, runtime::Listener([this](common::Events::ParamEvent* e) {
            // The event carries a ranking kind, not a window key, so the page's key is converted
            // before comparing. It is read when the event arrives, so a key changed by setPageKey
            // counts at once.
            if (e->param.toInt() == YLCallActivityManager::getRankTypeByKey(key()) && m_rankList) updateList();
        }));
}

}  // namespace Module::YingLingNew::CallActivity::view::rank
