#pragma once
// One attack boss of the page's list: picture, name, level, power, who found
// it, who beat it, the countdown to its leaving and its fight button, whose
// state (can be fought, beaten, gone) is decided when the cell is filled.
#include <cstdint>
#include <memory>
#include <string>

#include "features/boss/Module/bossAttack/view/FrameTick.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::bossAttackCmd {
class SCMD2207Node;
}

namespace Module::bossAttack::view {

class BossAttackItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    enum class State { Fight = 1, Beaten = 2, Gone = 3 };

    static constexpr const char* LAYOUT = "bossAttack/bossAttack_bossItem.ui";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* SPECIAL_MARK = "mainpage_icon_tsboss";
    static constexpr const char* SPECIAL_ATLAS = "main";
    static constexpr const char* FIGHT_BUTTON = "_L_btn_zdbtn";
    static constexpr const char* TIMER = "_L_label_timer1";
    static constexpr int32_t SPECIAL_BOSS = 2;
    static constexpr int32_t TEXT_BEATEN_BY = 812;
    static constexpr int32_t TEXT_NOBODY = 813;
    static constexpr int32_t TEXT_FOUND_BY = 814;
    static constexpr int32_t TEXT_LEAVES = 815;
    static constexpr int32_t TEXT_FIGHT = 816;
    static constexpr int32_t TEXT_BEATEN = 817;
    static constexpr int32_t TEXT_GONE = 818;
    static constexpr int32_t TEXT_LEAVES_TICK = 819;
    static constexpr int32_t TEXT_POWER = 1317;

    explicit BossAttackItem(std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node> vo = nullptr);
    ~BossAttackItem() override;
    std::string className() const override { return "BossAttackItem"; }

    const std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node>& vo() const { return _vo; }
    void UpdateData(std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node> record);
    void updateViewInfo();
    static State stateOf(const Socket::bossAttackCmd::SCMD2207Node& vo, double nowMs);
    State state() const { return _state; }
    void advanceTime(double seconds);
    void _L_btn_zdbtnTouchHandler();

    void dispose() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<Socket::bossAttackCmd::SCMD2207Node> _vo;
    State _state = State::Fight;
    // The whole seconds the countdown shows, so a frame without a change builds no text.
    int64_t mShownLeft = -1;
    FrameTick mTick;
};

}  // namespace Module::bossAttack::view
