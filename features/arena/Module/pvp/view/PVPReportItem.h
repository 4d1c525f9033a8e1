#pragma once
// One battle report: the other player, the trophies won or lost in green or
// red, the outcome line and, on defence reports only, the revenge button.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::pvpCmd {
class SCMD1904Node;
}

namespace Module::pvp::view {

class PVPReportItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "rob/rob_defencereportenemy.ui";
    static constexpr const char* REVENGE_BUTTON = "_L_btn_revenge";
    static constexpr uint32_t WIN_COLOR = 0x00FF00;
    static constexpr uint32_t LOSE_COLOR = 0xFF0000;
    static constexpr int32_t TEXT_GUILD = 1003;
    static constexpr int32_t TEXT_NO_GUILD = 1292;
    static constexpr int32_t TEXT_REVENGE = 1422;
    static constexpr int32_t TEXT_OUTCOME = 380;
    static constexpr int32_t TEXT_ATTACK = 376;
    static constexpr int32_t TEXT_DEFEND = 377;
    static constexpr int32_t TEXT_LOST = 378;
    static constexpr int32_t TEXT_WON = 379;

    explicit PVPReportItem(std::shared_ptr<Socket::pvpCmd::SCMD1904Node> vo);
    std::string className() const override { return "PVPReportItem"; }

    void setData(std::shared_ptr<Socket::pvpCmd::SCMD1904Node> vo);
    const std::shared_ptr<Socket::pvpCmd::SCMD1904Node>& data() const { return _vo; }
    void dispose() override;
    // "+12", "-5"; no gain shows as "-0".
    static std::string trophyChange(int32_t change);

protected:
    void onInitView() override;

private:
    void fill();

    std::shared_ptr<Socket::pvpCmd::SCMD1904Node> _vo;
};

}  // namespace Module::pvp::view
