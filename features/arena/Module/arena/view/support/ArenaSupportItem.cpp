/*
 * Draws a player row with a cheer button in place of the paid challenge. A press sends the request
 * at once, with no confirm tip, and the cell itself changes nothing; fresh numbers come through
 * the page's model events.
 */
#include "features/arena/Module/arena/view/support/ArenaSupportItem.h"

#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "ui/common/uiComponents/CustomButton.h"

namespace Module::arena::view::support {

ArenaSupportItem::ArenaSupportItem(Row row) : ArenaPlayerCell(std::move(row)) { setUiRPath(LAYOUT); }

void ArenaSupportItem::onInitView() {
    bindShared();
    m_challenge_btn = find<common::uiComponents::CustomButton>("_N_btn_challenge");
    if (m_challenge_btn) {
        // An atlas without the cheer pictures leaves the layout's own.
        if (auto up = texture(CHEER_UP)) m_challenge_btn->setUpState(up);
        if (auto down = texture(CHEER_DOWN)) m_challenge_btn->setDownState(down);
        bindTouchEvent("_N_btn_challenge", [this] { cheer(); });
    }
    update(m_info);
}

void ArenaSupportItem::update(Row row) {
    m_info = std::move(row);
    // The row is kept even without a skin, and onInitView draws it once the fields are bound.
    if (!m_info || !skin()) return;
    showRow();
    showReward(model::ArenaManager::RANK_REWARD_TYPE_PERSON, m_info->a_rank ? m_info->a_rank->value : 0);
}

void ArenaSupportItem::cheer() {
    if (!m_info) return;
    // The player is named by player id together with server id, and a field missing from the row
    // is sent as 0.
    controller::ArenaCtl::instance()->reqSupport(m_info->b_playerID ? m_info->b_playerID->value : 0,
                                                 m_info->g_serverID ? m_info->g_serverID->value : 0);
}

}  // namespace Module::arena::view::support
