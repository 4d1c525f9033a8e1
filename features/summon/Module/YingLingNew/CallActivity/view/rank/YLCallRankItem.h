#pragma once
// One entry of a summon event ranking: a ranked player, a placeholder row of
// the top ten, or (below the list) the player's own entry, which without a
// ranked record shows the player's own head, name, level and guild.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::rankCmd {
class SCMD1306Node;
}

namespace Module::YingLingNew::CallActivity::view::rank {

class YLCallRankItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Entry = std::shared_ptr<Socket::rankCmd::SCMD1306Node>;

    static constexpr const char* LAYOUT = "yingling/zhaohuan/paihang_item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr const char* RANK_FRAME = "bg_01";
    static constexpr int32_t TEXT_GUILD = 363;

    YLCallRankItem(Entry entry, int32_t key, bool isMyRank);
    std::string className() const override { return "YLCallRankItem"; }

    void update(Entry entry, int32_t key);
    // The caption of the ranked value for the item's window key.
    std::string conditionLabel() const;
    static std::string conditionLabel(int32_t key);
    const Entry& data() const { return m_data; }
    bool isMyRank() const { return m_isMyRank; }

protected:
    void onInitView() override;

private:
    void put(const char* child, const std::string& text);

    Entry m_data;
    int32_t m_popKey = -1;
    bool m_isMyRank = false;
};

}  // namespace Module::YingLingNew::CallActivity::view::rank
