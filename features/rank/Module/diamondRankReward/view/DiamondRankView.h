#pragma once
// A diamond ranking page (keys 131 to 135, one class): ten places (the ranked
// players, fillers up to place 10), the player's own row and rank, and the
// countdown to the end of the activity shown, redrawn on frame ticks while
// the page is active.
#include <cstdint>
#include <memory>
#include <string>

#include "features/rank/Module/diamondRankReward/view/DiamondCountdownPage.h"

namespace common::Consts {
class ColorTxt;
}
namespace Socket::rankCmd {
class SCMD1306;
}

namespace Module::diamondRankReward::view {

class DiamondRankItem;
class DiamondRankList;

class DiamondRankView : public DiamondCountdownPage {
public:
    static constexpr int32_t KEY = 131;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/paihang.ui";
    static constexpr int32_t TEXT_NOT_RANKED = 1827;
    static constexpr double LIST_X = 28, LIST_Y = 112, MINE_X = 28, MINE_Y = 432;

    DiamondRankView();
    ~DiamondRankView() override;
    std::string className() const override { return "DiamondRankView"; }

    // Shows a reply of the page's own type; another type changes nothing.
    void updateInfo(const std::shared_ptr<Socket::rankCmd::SCMD1306>& rankInfo, int32_t type);
    // Takes the end of the chosen activity and starts the frame timer again.
    void resetTimeEvent();

    int32_t type = 11;
    DiamondRankList* list() const { return _diamondList.get(); }
    DiamondRankItem* myRankItem() const { return m_myRankItem.get(); }
    const std::string& myRankText() const { return m_myRankShown; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<DiamondRankList> _diamondList;
    std::shared_ptr<DiamondRankItem> m_myRankItem;
    std::shared_ptr<Socket::rankCmd::SCMD1306> _rankInfo;
    std::shared_ptr<common::Consts::ColorTxt> m_myRank_txt;
    std::string m_myRankShown;
};

}  // namespace Module::diamondRankReward::view
