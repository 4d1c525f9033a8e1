/*
 * Draws one row of the server ranking, which stands for a single server or a group of them. update
 * stores the row, writes rank and reward, and lets showServerInfo and showRankList build their
 * texts from the row's two lists. The row identifies servers by id, and their names are looked up
 * in the login module's server list.
 */
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "net/Socket/arena/SCMD5103Node.h"
#include "net/Socket/arena/SCMD5103NodeRankItem.h"
#include "net/Socket/arena/SCMD5103NodeServerItem.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::arena::view::serverrank {

using model::val;

using Config::LanguageConfig;

namespace {

// The server's name in the server list, "" when it has none.
std::string serverName(int32_t id) {
    const runtime::Value server = GameBase::Login::model::LoginProxy::instance()->getServer(id);
    return server.isNullish() ? std::string() : server.get("name").toString();
}

// The first character (UTF-8) of a name.
std::string firstCharacter(const std::string& name) {
    if (name.empty()) return name;
    // A UTF-8 continuation byte has 10 as its top two bits, so masking with 0xC0 leaves 0x80. For
    // the bytes C3 A9 31 the loop takes in A9 and stops at 31, which gives a length of 2 and keeps
    // the character whole.
    size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    return name.substr(0, length);
}

}  // namespace

ArenaServerRankItem::ArenaServerRankItem(Row row) : m_info(std::move(row)) { setUiRPath(LAYOUT); }

ArenaServerRankItem::~ArenaServerRankItem() = default;

void ArenaServerRankItem::onInitView() {
    m_rank_txt = t("_N_label_rank");
    m_serverID_txt = t("_N_label_serverid");
    m_serverName_txt = t("_N_label_servername");
    m_ranklist_txt = t("_N_label_5rank");
    bindRewardCorner();
    update(m_info);
}

void ArenaServerRankItem::update(Row row) {
    m_info = std::move(row);
    // A row that arrives before the skin stays in m_info and is drawn by the update call at the
    // end of onInitView.
    if (!m_info || !skin()) return;
    const int32_t rank = val(m_info->a_rank);
    if (m_rank_txt) m_rank_txt->setText(std::to_string(rank));
    showReward(model::ArenaManager::RANK_REWARD_TYPE_SERVER, rank);
    showServerInfo();
    showRankList();
}

void ArenaServerRankItem::showServerInfo() {
    if (!m_info) return;
    const auto& servers = m_info->b_serverList;
    // Both texts start empty and are written even for a row without servers, which clears what a
    // reused cell showed before.
    std::string ids;
    std::string names;
    // A single server gets its full name, while a group has room made by cutting each name to its
    // first character.
    if (servers.size() == 1) {
        const int32_t id = servers[0] ? val(servers[0]->a_serverID) : 0;
        ids = std::to_string(id) + LanguageConfig::Get(TEXT_SERVER);
        names = serverName(id);
    } else if (servers.size() >= 2) {
        // Servers 3, 5 and 8 named Ash, Birch and Cedar give [3|5|8] between the two labels, and
        // A|B|C as names. The separator is left out after the last entry.
        ids = LanguageConfig::Get(TEXT_GROUP) + "[";
        for (size_t i = 0; i < servers.size(); ++i) {
            // A null entry counts as id 0 and keeps its place, so ids and names stay in step.
            const int32_t id = servers[i] ? val(servers[i]->a_serverID) : 0;
            ids += std::to_string(id);
            names += firstCharacter(serverName(id));
            if (i + 1 < servers.size()) {
                ids += "|";
                names += "|";
            }
        }
        ids += "]" + LanguageConfig::Get(TEXT_SERVER);
    }
    if (m_serverID_txt) m_serverID_txt->setText(ids);
    if (m_serverName_txt) m_serverName_txt->setText(names);
}

void ArenaServerRankItem::showRankList() {
    if (!m_info || !m_ranklist_txt) return;
    std::string text = LanguageConfig::Get(TEXT_RANKS);
    for (size_t i = 0; i < m_info->c_rankList.size(); ++i) {
        // The comma goes before every entry but the first, so ranks 4, 9 and 17 read 4,9,17 after
        // the label. A null entry is written as 0.
        if (i) text += ",";
        text += std::to_string(m_info->c_rankList[i] ? val(m_info->c_rankList[i]->a_rank) : 0);
    }
    m_ranklist_txt->setText(text);
}

void ArenaServerRankItem::dispose() {
    // Once the row is released, showServerInfo and showRankList return at once.
    m_info.reset();
    ArenaCell::dispose();
}

}  // namespace Module::arena::view::serverrank
