#pragma once
// The guild battle's information page (tab 104 of content 40): the fight
// period's status line with its countdown, the player's lives, the
// participants, the two places, both rankings and the progress log. It plays
// the battle clip while the fight runs, tells the server whether the player
// watches, and enters the scene the server names.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace common::Consts {
class ColorTxt;
}
namespace common::Display {
class EffectMovie;
}

namespace Module::GuildBattle::view {
namespace list {
class GuildBattleRankList;
class GuildBattleMRankList;
class GuildBattleProgressList;
}  // namespace list

class GuildBattleInfoView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 104;
    static constexpr const char* LAYOUT = "guild/guild_battle_main.ui";
    static constexpr const char* EFFECT = "Assets/Ui/guild/effect/battle.atf";
    static constexpr double EFFECT_SECONDS = 120;
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    // Where the effect's centre stands on the page; the caption is laid over it.
    static constexpr double EFFECT_X = 460;
    static constexpr double EFFECT_Y = 430;
    static constexpr double STATUS_MS = 500;
    // The page shows the fight running this long after its end.
    static constexpr int32_t END_GRACE_SECONDS = 2;
    static constexpr const char* RULES_CONTENT_EVENT = "evt_show_content_39";
    static constexpr int32_t RULES_KEY = 103;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr uint32_t TIME_COLOR = 0xFBE3A7;
    static constexpr int32_t TEXT_LIVES = 573;
    static constexpr int32_t TEXT_NO_LIVES = 574;
    static constexpr int32_t TEXT_BEFORE = 575;
    static constexpr int32_t TEXT_DURING = 576;
    static constexpr int32_t TEXT_AFTER = 577;
    static constexpr int32_t TEXT_MANY = 1197;
    static constexpr int32_t TEXT_SOME = 1198;
    static constexpr int32_t TEXT_FEW = 1199;
    static constexpr int32_t SYS_MANY = 86;
    static constexpr int32_t SYS_SOME = 87;
    static constexpr int32_t SYS_FEW = 88;
    static constexpr int32_t SYS_AFTER = 107;

    GuildBattleInfoView();
    ~GuildBattleInfoView() override;
    std::string className() const override { return "GuildBattleInfoView"; }
    void dispose() override;

    void OnPutIntoPool() override;
    void OnGetFromPool() override;
    void onActive() override;
    void onDeactive() override;

    void updateRank();
    void updateMyRank();
    void updateInfo();
    void updateProgress();
    void updateTimeDes();
    void starBattle();
    void toubtn();
    void PlayEffect();
    void OnCircleEffEnd();

    bool isOpen() const { return _isOpen; }
    bool effectPlaying() const { return _CircleEff != nullptr; }
    bool listening() const { return _isAddEvent; }
    // The status line's segments as "text|0xRRGGBB" joined by "+".
    const std::string& statusLine() const { return mStatus; }

protected:
    void onInitView() override;

private:
    void init2();
    void addEvent();
    void removeEvent();
    void cancelStatusTimer();
    void status(std::initializer_list<std::pair<std::string, uint32_t>> segments);

    common::uiComponents::Scale9Button* _btn = nullptr;
    std::shared_ptr<list::GuildBattleRankList> _rankList;
    std::shared_ptr<list::GuildBattleMRankList> _mRankList;
    std::shared_ptr<list::GuildBattleProgressList> _progressList;
    engine::text::TextField* _life = nullptr;
    engine::text::TextField* _lifeDes = nullptr;
    engine::text::TextField* _num = nullptr;
    engine::text::TextField* _guildRank = nullptr;
    engine::text::TextField* _myRank = nullptr;
    bool _showTime = true;
    std::shared_ptr<common::Consts::ColorTxt> _timeDes;
    bool _isAddEvent = false;
    bool _isOpen = false;
    engine::text::TextField* _pkTxt = nullptr;
    uint32_t _timeID = 0;
    std::shared_ptr<common::Display::EffectMovie> _CircleEff;
    std::string mStatus;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mClip;
    runtime::Subscriptions mLoad;
};

}  // namespace Module::GuildBattle::view
