#pragma once
// One ranked server, or group of servers: rank, server ids and names, the
// person ranks their players hold, and the server reward of the rank.
#include <cstdint>
#include <memory>
#include <string>

#include "features/arena/Module/arena/view/ArenaRows.h"

namespace Socket::arena {
class SCMD5103Node;
}

namespace Module::arena::view::serverrank {

class ArenaServerRankItem : public ArenaCell {
public:
    using Row = std::shared_ptr<Socket::arena::SCMD5103Node>;
    static constexpr const char* LAYOUT = "arena/arena_serverrank_item.ui";
    static constexpr int32_t TEXT_SERVER = 1787;
    static constexpr int32_t TEXT_GROUP = 1788;
    static constexpr int32_t TEXT_RANKS = 1789;

    explicit ArenaServerRankItem(Row row);
    ~ArenaServerRankItem() override;
    std::string className() const override { return "ArenaServerRankItem"; }

    void update(Row row);
    void showServerInfo();
    void showRankList();
    void dispose() override;

    const Row& info() const { return m_info; }

protected:
    void onInitView() override;

private:
    engine::text::TextField* m_rank_txt = nullptr;
    engine::text::TextField* m_serverID_txt = nullptr;
    engine::text::TextField* m_serverName_txt = nullptr;
    engine::text::TextField* m_ranklist_txt = nullptr;
    Row m_info;
};

using ArenaServerRankList = ArenaRowList<Socket::arena::SCMD5103Node, ArenaServerRankItem>;

}  // namespace Module::arena::view::serverrank
