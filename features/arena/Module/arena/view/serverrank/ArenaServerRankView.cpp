/*
 * Shows the player's own standing above the list of ranked servers. Model events trigger the
 * redraw, and the data itself is read from ArenaManager. The timer only sends a request, whose
 * result becomes visible when the list event arrives. New rows reach the list as a whole new data
 * provider.
 */
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankView.h"

#include "core/Config/LanguageConfig.h"
#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankItem.h"
#include "net/Socket/arena/SCMD5100.h"
#include "services/common/Time/TimerManage.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::arena::view::serverrank {

using model::ArenaEvent;
using model::ArenaManager;

ArenaServerRankView::ArenaServerRankView() : ArenaPage(KEY) { setUiRPath(LAYOUT); }

void ArenaServerRankView::onInitView() {
    m_selfRank_txt = t("_N_label_selfrank");
    m_serverRank_txt = t("_N_label_serverrank");
    m_bm = find<common::uiComponents::BitmapEx>("_N_selfranklist");
    m_list = std::make_shared<ArenaServerRankList>(0);
    // The picture serves only as a position mark. Without it the list is still added and filled.
    if (m_bm) {
        m_list->setX(m_bm->x());
        m_list->setY(m_bm->y());
    }
    addChild(m_list);
    // A ranking the model already holds appears at once, without waiting for the next event.
    updateList();
    showRank();
}

void ArenaServerRankView::dataBuilder() { showRank(); }

void ArenaServerRankView::addEvent(runtime::Subscriptions& events) {
    listenModel(events,
                {ArenaEvent::ARENA_SERVER_RANK_LIST_UPDATE, ArenaEvent::ARENA_PERSON_RANK_UPDATE,
                 ArenaEvent::ARENA_SERVER_RANK_UPDATE},
                [this](const std::string& type) {
                    // The ranks are redrawn for all three events, but the rows are rebuilt only
                    // when the ranking itself changed.
                    if (type == ArenaEvent::ARENA_SERVER_RANK_LIST_UPDATE) updateList();
                    showRank();
                });
    // The timer is added to the same collection as the model listeners, so both are held in one
    // place.
    events += common::Time::TimerManage::getInstance().Add(
        REFRESH_MS, common::Time::TimerManage::Callback([] { controller::ArenaCtl::instance()->reqServerRankList(); }));
}

void ArenaServerRankView::showRank() {
    _info = ArenaManager::instance()->baseInfo();
    if (!_info || !m_selfRank_txt || !m_serverRank_txt) return;
    // An absent rank becomes 0, and a value below 1 means no place: it shows the TEXT_NO_RANK
    // wording, while rank 1 shows as 1.
    const int32_t rank = _info->a_rank ? _info->a_rank->value : 0;
    show(m_selfRank_txt, rank < 1 ? Config::LanguageConfig::Get(TEXT_NO_RANK) : std::to_string(rank));
    show(m_serverRank_txt, std::to_string(_info->b_rankServer ? _info->b_rankServer->value : 0));
}

void ArenaServerRankView::updateList() {
    const auto& rows = ArenaManager::instance()->serverRankList();
    // An empty ranking differs from a missing one: it passes this test and empties the list.
    if (!m_list || !rows) return;
    m_list->setDataProvider(std::make_shared<common::uiComponents::LMList::LMDataProvider>(
        std::make_shared<runtime::Array>(boxRows(*rows))));
}

void ArenaServerRankView::dispose() {
    // The member is null before the list is disposed, so updateList and list() no longer reach it,
    // and a repeated dispose skips it.
    if (auto list = std::move(m_list)) list->dispose();
    ArenaPage::dispose();
}

}  // namespace Module::arena::view::serverrank
