/*
 * Shows the ranked players as targets for cheers, along with the server's rank and the cheers the
 * player has left. The list, search, clock and exchange parts come from ArenaRankPage, and the
 * rows are the same personRankList that the person ranking page uses. Each model event redraws
 * only the part it concerns.
 */
#include "features/arena/Module/arena/view/support/ArenaSupportView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/view/support/ArenaSupportItem.h"
#include "net/Socket/arena/SCMD5100.h"

namespace Module::arena::view::support {

using model::ArenaEvent;
using model::ArenaManager;

ArenaSupportView::ArenaSupportView() { setUiRPath(LAYOUT); }

void ArenaSupportView::onInitView() {
    // The fields are bound before the drawing calls below, because showTimes and showRank skip a
    // field that is still null.
    m_times_txt = t("_N_label_info");
    bindShared();
    initList(std::make_shared<ArenaSupportList>(2));
    initSearch();
    showRank();
    showTime();
    showTimes();
    showExchange();
    addBtnEvent();
}

// The rows are left alone here and change with ARENA_PERSON_RANK_LIST_UPDATE.
void ArenaSupportView::dataBuilder() {
    showRank();
    showTimes();
    showTime();
    showExchange();
}

void ArenaSupportView::addEvent(runtime::Subscriptions& events) {
    listenModel(events,
                {ArenaEvent::ARENA_PERSON_RANK_LIST_UPDATE, ArenaEvent::ARENA_SERVER_RANK_UPDATE,
                 ArenaEvent::ARENA_HAS_SUPPORT_NUMS_UPDATE},
                [this](const std::string& type) {
                    // The last branch stands for ARENA_HAS_SUPPORT_NUMS_UPDATE, the one listened
                    // type not tested by name. Another type added to the list above would end up
                    // in showTimes unless it gets its own branch.
                    if (type == ArenaEvent::ARENA_PERSON_RANK_LIST_UPDATE)
                        updateList(ArenaManager::instance()->personRankList());
                    else if (type == ArenaEvent::ARENA_SERVER_RANK_UPDATE)
                        showRank();
                    else
                        showTimes();
                });
    addSharedEvents(events);
}

void ArenaSupportView::showRank() {
    _info = ArenaManager::instance()->baseInfo();
    if (_info && m_serverRank_txt)
        show(m_serverRank_txt, std::to_string(_info->b_rankServer ? _info->b_rankServer->value : 0));
}

void ArenaSupportView::showTimes() {
    _info = ArenaManager::instance()->baseInfo();
    if (!_info || !m_times_txt) return;
    const int32_t total =
        GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(ArenaManager::SYS_CHEERS_PER_DAY).toInt();
    // No count from the server is taken as no cheers given. With 10 per day and 3 given, the text
    // is filled with 7 and 10.
    const int32_t given = _info->e_has_support_nums ? _info->e_has_support_nums->value : 0;
    show(m_times_txt,
         Config::LanguageConfig::substitute(TEXT_CHEERS_LEFT, {runtime::Value(total - given), runtime::Value(total)}));
}

}  // namespace Module::arena::view::support
