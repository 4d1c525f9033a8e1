#pragma once
// The offer to attack a boss that appeared after a dungeon, shown by the
// dungeon result: the boss's picture, name, level and power bar, the time
// until it leaves, the attack cool-down with its clear button, and the fight
// and back buttons, both of which raise RETURN on the offer first. The host
// disposes it, which takes it off the juggler and the bus.
#include <cstdint>
#include <memory>
#include <string>

#include "features/boss/Module/bossAttack/view/FrameTick.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::bossAttackCmd {
class SCMD2201;
}

namespace Module::bossAttack::view {

class BossTriggerView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* RETURN = "RETURN";
    static constexpr const char* LAYOUT = "bossAttack/bossAttack_trigger.ui";
    static constexpr const char* ATLAS_IMAGE = "bossAttack/bossAttack.atf";
    static constexpr const char* ATLAS_XML = "bossAttack/bossAttack.xml";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* POWER_BAR = "_L_canvas_zdl";
    static constexpr const char* BOSS_TIMER = "_L_label_timer2";
    static constexpr const char* CD_TIMER = "_L_label_timer";
    static constexpr const char* CD_CAPTION = "_N_label_cdcap";
    static constexpr const char* CD_OVER = "00:00:00";
    static constexpr double POWER_BAR_WIDTH = 270;
    static constexpr int32_t TEXT_LEAVES = 820;
    static constexpr int32_t TEXT_POWER = 821;
    static constexpr int32_t TEXT_CAPTION = 1314;
    static constexpr int32_t TEXT_FIGHT = 1315;
    static constexpr int32_t TEXT_BACK = 1316;

    BossTriggerView();
    ~BossTriggerView() override;
    std::string className() const override { return "BossTriggerView"; }

    void setInfo(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& value);
    const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& info() const { return _info; }
    // The bar's share of its full width: power over total, in [0, 1]; 0 for a total of 0.
    static double powerShare(int32_t power, int32_t total);

    void advanceTime(double seconds);
    void handleCdChange();
    void _L_btn_btn1TouchHandler();
    void _L_btn_fqtxTouchHandler();
    void _L_btn_rtymTouchHandler();

    void dispose() override;

protected:
    void onInitView() override;

private:
    void fill();
    void loadAtlas();

    std::shared_ptr<Socket::bossAttackCmd::SCMD2201> _info;
    engine::display::DisplayObject* _bg = nullptr;
    int64_t mShownBoss = -1;
    int64_t mShownCd = -1;
    FrameTick mTick;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mAtlas;
};

}  // namespace Module::bossAttack::view
