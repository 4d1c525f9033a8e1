#pragma once
// One row of a diamond ranking: a ranked player, a filler place of the top
// ten, or (below the list) the player's own row, which without a record shows
// the player's own head, name, level and guild.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::rankCmd {
class SCMD1306Node;
}

namespace Module::diamondRankReward::view {

class DiamondRankItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Node = std::shared_ptr<Socket::rankCmd::SCMD1306Node>;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/paihang_item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr const char* HEAD_PATH = "Assets/ModelPic/Player/Head/";
    static constexpr int32_t TEXT_GUILD = 363;

    DiamondRankItem(Node info, bool isMyRank);
    std::string className() const override { return "DiamondRankItem"; }

    void updateInfo(Node info);
    // The ranked value's caption of the activity shown (texts 1821 to 1825).
    static std::string getTypeShowStr();
    const Node& data() const { return _info; }
    bool m_isMyRank = false;

protected:
    void onInitView() override;

private:
    void put(const char* child, const std::string& text);
    Node _info;
};

}  // namespace Module::diamondRankReward::view
