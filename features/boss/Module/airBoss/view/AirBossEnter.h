#pragma once
// The world boss screen (content page 72): the boss's portrait, name and
// blood, the player's merit and rank, the first reward of the rank and of the
// kill, the activity's rest time and the cool-down, the fight and clear
// buttons, the ranking and award pop-ups and the two automatic-mode boxes.
// The controller feeds it; updates before the layout is built are dropped. A
// pooled or disposed screen takes its countdowns off the clock.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::airBoss::view {

class AirBossRankView;
class AirBossAwardView;

class AirBossEnter : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 72;
    static constexpr const char* LAYOUT = "worldboss/worldbossview.ui";
    static constexpr const char* ATLAS_IMAGE = "worldboss/worldboss.atf";
    static constexpr const char* ATLAS_XML = "worldboss/worldboss.xml";
    static constexpr const char* HEAD_FOLDER = "Assets/ModelPic/Monster/Head/";
    static constexpr const char* BLOOD_BAR = "_N_canvas_blood";
    static constexpr const char* REST_TIMER = "_N_label_timmer1";
    static constexpr const char* CD_TIMER = "_N_label_timmer2";
    static constexpr const char* REST_CAPTION = "_N_label_sjsj";
    static constexpr const char* AUTO_CD_TICK = "_N_canvas_confirm1";
    static constexpr const char* AUTO_FIGHT_TICK = "_N_canvas_confirm2";
    static constexpr int32_t SYS_VIP_AUTO_FIGHT = 149;
    static constexpr int32_t SYS_LEVEL_AUTO_FIGHT = 74;
    static constexpr int32_t SYS_VIP_AUTO_CD = 148;
    static constexpr int32_t TEXT_RUNNING = 823;
    static constexpr int32_t TEXT_BEFORE = 824;
    static constexpr int32_t TEXT_VIP_NEEDED = 1655;
    static constexpr int32_t TEXT_AUTO_CD_ASK = 1657;
    static constexpr int32_t TEXT_AUTO_ENDED = 1658;
    static constexpr int32_t TEXT_LEVEL_NEEDED = 1666;
    static constexpr int32_t TEXT_NO_RANK = 1838;

    AirBossEnter();
    ~AirBossEnter() override;
    std::string className() const override { return "AirBossEnter"; }

    void updateBossInfo(int32_t bossId, int32_t mongId);
    void updateBossBlood(int32_t cur, int32_t total);
    void updateScore(int32_t gongxun, int32_t rank);
    void updateGets(int32_t rgId, int32_t kgId);
    void updateRestTime(const std::string& text);
    void updateCD(const std::string& text);
    void closeOtherView();
    void clearAuto();
    void updateView() {}

    void attackAirBoss();
    void openRankView();
    void openAwardView();
    void clearCD();
    void setAutoCD();
    void setAutoFight();

    // The blood bar's share of its full width: cur over total in [0, 1]; 0 for a total of 0.
    static double bloodShare(int32_t cur, int32_t total);
    int32_t bloodWidth() const { return _bloodWidth; }
    int32_t rgId() const { return _rgId; }
    int32_t kgId() const { return _kgId; }
    AirBossRankView* rankView() const { return _rankView.get(); }
    AirBossAwardView* awardView() const { return _awardView.get(); }

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

protected:
    void onInitView() override;

private:
    void leaveClock();
    void loadAtlas();
    void warn(const std::string& text);

    int32_t _bloodWidth = 0;
    int32_t _rgId = 0;
    int32_t _kgId = 0;
    std::shared_ptr<AirBossRankView> _rankView;
    std::shared_ptr<AirBossAwardView> _awardView;
    // The texts shown, so a tick that changes nothing sets nothing.
    std::string mRestShown;
    std::string mCdShown;
    int32_t mRestCaption = 0;
    runtime::Subscriptions mSubs;
    runtime::Subscriptions mAtlas;
};

}  // namespace Module::airBoss::view
