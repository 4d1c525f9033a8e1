/*
 * Declares the boss screen as a content view that is driven from outside: the update methods push
 * boss, blood, merit and countdown values in, while the handlers cover touches and closing alerts.
 * The base class steers its life through the overridden hooks for init, activation, deactivation,
 * pooling and disposal. Three pop-up views, a mask image and the picker's state are kept as
 * members between calls. Read-only accessors let other code look at that state without changing
 * it.
 */
#pragma once
// The guild boss screen (tab 1120 of content 64): the boss with its health,
// rewards, the player's merit and rank, the slot and CD countdowns, the
// attack, CD clearing, the automatic modes, the time-slot picker and the
// buttons of its three pop-ups.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class Image;
}
namespace common::uiComponents {
class CloseEvent;
}

namespace Module::guildBoss::view {

// Forward declarations are enough here because the pop-ups are held only through shared_ptr. Code
// that creates one or calls into it must include its full header.
class GuildBossRankView;
class GuildBossAwardView;
class GuildBossConfigView;

class GuildBossView : public GameBase::Main::view::ContentView {
public:
    // The "guildboss" tour stop passes this key to pageShown to tell whether this screen is the
    // one on display.
    static constexpr int32_t KEY = 1120;
    static constexpr const char* LAYOUT = "guildBoss/guildboss.ui";
    static constexpr const char* ATLAS_IMAGE = "worldboss/worldboss.atf";
    static constexpr const char* ATLAS_XML = "worldboss/worldboss.xml";
    static constexpr const char* CD_ZERO = "00:00";
    // The "guildboss" tour stop compares the text of _N_label_timmer1 with this exact string and
    // does not count the screen as reached while they match. A change of format, say to "0:00:00",
    // has to be made wherever the label is written as well.
    static constexpr const char* REST_ZERO = "00:00:00";
    static constexpr const char* BOSS_HEAD_DIR = "Assets/ModelPic/Monster/Head/";
    static constexpr uint32_t MASK_COLOR = 0x88000000;
    static constexpr int32_t TEXT_RUNNING = 1797;
    static constexpr int32_t TEXT_BEFORE_START = 1807;
    static constexpr int32_t TEXT_MERIT = 1798;
    static constexpr int32_t TEXT_RANK = 1799;
    static constexpr int32_t TEXT_AUTO_ON = 1800;
    static constexpr int32_t TEXT_CLEAR_CD = 1801;
    static constexpr int32_t TEXT_NO_CD = 1802;
    static constexpr int32_t TEXT_NOT_OPEN = 1803;
    static constexpr int32_t TEXT_VIP_NEEDED = 1804;
    static constexpr int32_t TEXT_AUTO_CD = 1805;
    static constexpr int32_t TEXT_AUTO_OFF = 1809;
    static constexpr int32_t TEXT_BOSS_DEAD = 1834;
    static constexpr int32_t SYS_AUTO_CD_VIP = 176;
    static constexpr int32_t SYS_AUTO_FIGHT_VIP = 177;
    static constexpr int32_t SYS_CD_PRICE = 180;

    GuildBossView();
    ~GuildBossView() override;
    std::string className() const override { return "GuildBossView"; }
    // Leaves the clock too, so a disposed screen is never called.
    void dispose() override;

    void clearCD();
    void btnClearCdTip(common::uiComponents::CloseEvent* event);
    void onDeactive() override;
    void clearAuto();
    void attackGuildBoss();
    void setAutoCD();
    void tipHide(common::uiComponents::CloseEvent* event);
    void setAutoFight();
    void showRankHandler();
    void showRankAdwardHandler();
    void showBossAwardHandler();
    void OnPutIntoPool() override;
    void OnGetFromPool() override;
    void toGetSomeSeverData();
    void updateSelectTime();
    void updateBossInfo(int32_t id);
    void updateBossBlood(int32_t current, int32_t total);
    void updateCurrentBossInfo(int32_t id);
    // The countdown arrives as finished text, so the caller does the formatting, here and in
    // updateCD.
    void updateRestTime(const std::string& text);
    void updateScore(int32_t merit, int32_t rank);
    void updateCD(const std::string& text);
    void closeOtherView();
    void onActive() override;
    void selectTimeHandler();
    void showSelectTimePanel(bool show);
    void closeMask();
    // A slot button of the picker, by its name's last character.
    void _N_btn_bosstime_TouchHandler(const std::string& buttonName);
    void toSetSelectTime();
    // Static, so a caller can get a slot's text without having a view.
    static std::string getTimeShowStrByType(int32_t type);

    int32_t selectType() const { return _selectType; }
    bool timeSelectShown() const { return _isShowTimeSelect; }
    int32_t bloodWidth() const { return _bloodWidth; }
    // The three pop-up accessors return references to the members, which are null until a pop-up
    // is assigned. Copy the shared_ptr if the pop-up has to outlive a reset of the member.
    const std::shared_ptr<GuildBossRankView>& rankView() const { return _bossRankView; }
    const std::shared_ptr<GuildBossAwardView>& awardView() const { return _bossAwardView; }
    const std::shared_ptr<GuildBossConfigView>& configView() const { return _bossConfigView; }

protected:
    void onInitView() override;

private:
    void initListeners();
    void setSkinText(const char* name, const std::string& text);
    void showReward(int32_t goodsId, int32_t num, const char* icon, const char* frame, const char* count);

    int32_t _bloodWidth = 0;
    std::shared_ptr<engine::display::Image> _mask;
    std::shared_ptr<GuildBossRankView> _bossRankView;
    std::shared_ptr<GuildBossAwardView> _bossAwardView;
    std::shared_ptr<GuildBossConfigView> _bossConfigView;
    bool _isShowTimeSelect = false;
    // Starts at 83 rather than 0, so selectType() already gives 83 before anything assigns another
    // slot.
    int32_t _selectType = 83;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mAlerts;
};

}  // namespace Module::guildBoss::view
