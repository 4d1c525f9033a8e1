/*
 * Fills the parts common to the ranking cells. A cell binds its children once and is then refilled
 * for other rows, so text, reward and cheer count are all read from the current m_info and
 * m_rewardCfg. Cheer updates arrive as manager events that reach each listening cell, and a cell
 * reacts only when the event names its own player. The subscription captures the cell and is
 * therefore dropped in both dispose and the destructor.
 */
#include "features/arena/Module/arena/view/ArenaRows.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaEvent.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/ArenaPage.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "net/Socket/arena/SCMD5102Node.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::arena::view {

using model::val;

ArenaCell::ArenaCell() { _atlasName = ArenaPage::ATLAS; }

void ArenaCell::bindRewardCorner() {
    m_goodsNum_txt = t("_N_label_goodsnum");
    m_reward_icon = find<common::uiComponents::BitmapEx>("_N_bitmap_icon");
    if (m_goodsNum_txt) m_goodsNum_txt->setTouchable(false);
    for (const char* name : {"_N_canvas_numbg", "_N_label_desprize", "_N_bitmap_award"})
        if (auto* child = getChildDeeply(name)) child->setTouchable(false);
    if (m_reward_icon)
        bindTouchEvent("_N_bitmap_icon", [this] {
            // The config is read at touch time, so a reused cell asks for the reward of the row it
            // shows now; a rank without a reward ignores the touch.
            if (m_rewardCfg)
                Module::Item::Main::ItemController::getInstance()->request_bagInfo(m_rewardCfg->reward_id, 0);
        });
}

void ArenaCell::showReward(int32_t type, int32_t rank) {
    // The cell keeps a plain pointer to the config and never frees it.
    m_rewardCfg = model::ArenaManager::instance()->getRewardCfg(type, rank);
    auto item = m_rewardCfg ? Module::Item::Main::ItemManager::getInstance()->get_cfg(m_rewardCfg->reward_id) : nullptr;
    if (m_reward_icon) {
        // An item whose item_icon is 305 loads "Assets/GoodsIcon/305.png".
        if (item)
            loadSingleAndFill(m_reward_icon->name(), ICON_PATH + std::to_string(item->item_icon) + ".png");
        else
            m_reward_icon->setTexture(nullptr);
    }
    // The count depends on the config alone: when the config exists but its item is unknown, the
    // picture is cleared and the number still shows.
    if (m_goodsNum_txt) m_goodsNum_txt->setText(m_rewardCfg ? std::to_string(m_rewardCfg->reward_num) : std::string());
}

ArenaPlayerCell::ArenaPlayerCell(Row row) : m_info(std::move(row)) {}

ArenaPlayerCell::~ArenaPlayerCell() { mEvents.clear(); }

void ArenaPlayerCell::bindShared() {
    m_rank_txt = t("_N_label_rank");
    m_name_txt = t("_N_label_nameserver");
    m_point_txt = t("_N_label_point");
    m_lv_txt = t("_N_label_lv");
    m_supportNum_txt = t("_N_label_zannum");
    bindRewardCorner();
    mEvents += model::ArenaManager::instance()->addEventListener(
        model::ArenaEvent::ARENA_PERSON_RANK_BEEN_SUPPORT_NUMS_UPDATE,
        runtime::Listener([this](::common::Events::ParamEvent* e) {
            // The row may be gone or replaced by the time the event arrives, so it is checked here
            // and not captured when binding.
            if (!m_info || !e) return;
            const auto& p = e->param;
            // Player ID and server ID must both match, so an equal player ID on another server
            // does not change this cell.
            if (p.get("playerID").toInt() == val(m_info->b_playerID) &&
                p.get("serverID").toInt() == val(m_info->g_serverID))
                showSupportNums(p.get("supportNums").toInt());
        }));
}

// Needs a non-null m_info, which is dereferenced unchecked; callers test the row first. Child
// fields missing from the layout are skipped. A player "Ann" on server 12 is shown as "Ann 12"
// followed by the server text.
void ArenaPlayerCell::showRow() {
    using Config::LanguageConfig;
    const auto& row = *m_info;
    if (m_rank_txt) m_rank_txt->setText(std::to_string(val(row.a_rank)));
    if (m_name_txt)
        m_name_txt->setText(row.c_playerName.value_or("") + " " + std::to_string(val(row.g_serverID)) +
                            LanguageConfig::Get(TEXT_SERVER));
    if (m_point_txt) m_point_txt->setText(std::to_string(val(row.e_battlePoint)));
    if (m_lv_txt) m_lv_txt->setText("Lv:" + std::to_string(val(row.f_level)));
    showSupportNums(val(row.h_been_supported_nums));
}

void ArenaPlayerCell::showSupportNums(int32_t count) {
    if (m_supportNum_txt) m_supportNum_txt->setText(Config::LanguageConfig::Get(TEXT_CHEERS) + std::to_string(count));
}

void ArenaPlayerCell::dispose() {
    // Listeners are dropped before the row is released, so no cheer event reaches a cell being
    // taken down.
    mEvents.clear();
    m_info.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::arena::view
