/*
 * Adds the player's own rank to the ranking page that ArenaRankPage provides, and picks the cell
 * type for its list. Model events either hand the new ranking to updateList or redraw the two
 * ranks, while the shared clock, search and exchange parts come from the base.
 */
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"

#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankItem.h"
#include "net/Socket/arena/SCMD5100.h"

namespace Module::arena::view::personrank {

using model::ArenaEvent;
using model::ArenaManager;

ArenaPersonRankView::ArenaPersonRankView() { setUiRPath(LAYOUT); }

void ArenaPersonRankView::onInitView() {
    m_selfRank_txt = t("_N_label_selfrank");
    // The bindings come before the drawing calls, because showRank writes nothing until both rank
    // fields exist.
    bindShared();
    initList(std::make_shared<ArenaPersonRankList>(2));
    initSearch();
    showRank();
    showTime();
    showExchange();
    addBtnEvent();
}

// The ranked players are not touched here; their rows follow ARENA_PERSON_RANK_LIST_UPDATE.
void ArenaPersonRankView::dataBuilder() {
    showRank();
    showTime();
    showExchange();
}

void ArenaPersonRankView::addEvent(runtime::Subscriptions& events) {
    listenModel(events,
                {ArenaEvent::ARENA_PERSON_RANK_LIST_UPDATE, ArenaEvent::ARENA_PERSON_RANK_UPDATE,
                 ArenaEvent::ARENA_SERVER_RANK_UPDATE},
                [this](const std::string& type) {
                    if (type == ArenaEvent::ARENA_PERSON_RANK_LIST_UPDATE)
                        updateList(ArenaManager::instance()->personRankList());
                    else
                        showRank();
                });
    addSharedEvents(events);
}

void ArenaPersonRankView::showRank() {
    _info = ArenaManager::instance()->baseInfo();
    if (!_info || !m_selfRank_txt || !m_serverRank_txt) return;
    // An optional rank the server has not filled in is shown as 0.
    show(m_selfRank_txt, std::to_string(_info->a_rank ? _info->a_rank->value : 0));
    show(m_serverRank_txt, std::to_string(_info->b_rankServer ? _info->b_rankServer->value : 0));
}

}  // namespace Module::arena::view::personrank
