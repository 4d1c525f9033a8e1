#pragma once
// The pop-up that ends every dungeon run and battle of the run controller: win
// or loss, exploration rates, experience and stamina, the player's level and
// experience bar, the rewards, the heroes that levelled up. From it the player
// closes the result (the route depends on the fight type), sweeps again, goes on
// to a boss that appeared, takes the mystery-shop offer or follows the defeat
// hint. One instance lives for the process and is filled anew for each result.
//
// The playback opens it with showResult(type, result) and hands it the boss
// description with setBossAttackInfo. Leaving the scene and sweeping again go to
// the run controller and the dungeon catalogue; the defeat hint is the growth
// feature's, asked through MinorResultHintAsks so tests can put their own.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class Event;
class TouchEvent;
}  // namespace engine::events
namespace common::uiComponents {
class BitmapEx;
class Scale9Button;
}  // namespace common::uiComponents
namespace Socket::minorFightCmd {
class SCMD2003;
}
namespace Socket::bossAttackCmd {
class SCMD2201;
}
namespace Module::bossAttack::view {
class BossTriggerView;
}

namespace GameBase::MinorFight::view::ui {

class IconBar;
class ScrollerContainer;
class SmShopPopView;

class MinorResult : public GameBase::WindowMgr::view::PopContainer {
    VELMORA_SINGLETON(MinorResult, Shared, getInstance, Account)
public:
    static constexpr const char* LAYOUT = "miningbill/miningbill.ui";
    static constexpr const char* ATLAS_IMAGE = "minorFight/minorFight.png";
    static constexpr const char* ATLAS_XML = "minorFight/minorFight.xml";
    static constexpr const char* ATLAS = "minorFight";
    static constexpr const char* BACKGROUND = "Assets/singleTexture/contentbg/23.png";
    static constexpr const char* TITLE_WON = "fight_icon_wz_cg";
    static constexpr const char* TITLE_LOST = "fight_icon_wz_sb";
    static constexpr const char* SHOW_GEM_COPY = "evt_show_content_30";
    static constexpr const char* SHOW_HERO_HALL = "evt_show_content_60";
    static constexpr const char* SHOW_MYSTERY_SHOP = "evt_show_content_54";
    static constexpr int32_t GEM_COPY = 75;
    static constexpr int32_t YLD_COPY_ENEMY = 122;
    static constexpr int32_t ITEM_GOLD = 530;
    static constexpr int32_t ITEM_CRYSTAL = 531;
    static constexpr int32_t MAX_LEVEL_ROWS = 6;
    static constexpr double LEVEL_ROWS_TOP = 485;
    static constexpr double LEVEL_ROW_STEP = 30;
    static constexpr double REWARD_TOP_PLAIN = 415;
    static constexpr double EXP_BAR_WIDTH = 180;
    static constexpr double EXP_BAR_MIN = 5;
    static constexpr double CONFIRM_X = 201;
    static constexpr double CONFIRM_X_SWEEP = 335;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double GUILD_AUTO_CLOSE_MS = 8000;
    static constexpr double MASK_ALPHA = 0.8;
    // Fight types with their own handling.
    static constexpr int32_t FIGHT_DUNGEON = 1;
    static constexpr int32_t FIGHT_SWEEP = 2;
    static constexpr int32_t FIGHT_HINTED = 3;
    static constexpr int32_t FIGHT_GEM_COPY = 5;
    static constexpr int32_t FIGHT_GUILD = 6;
    static constexpr int32_t FIGHT_HERO_HALL = 9;
    // Texts of the text table.
    static constexpr int32_t TEXT_CONFIRM_NORMAL = 987;
    static constexpr int32_t TEXT_CONFIRM_BOSS = 988;
    static constexpr int32_t TEXT_CLOSE = 1410;
    static constexpr int32_t TEXT_AGAIN = 1412;
    static constexpr int32_t TEXT_AGAIN_ONCE = 1696;
    static constexpr int32_t TEXT_AGAIN_FIVE = 1697;

    // getInstance(): the pop-up, made on first use; resetInstance() disposes and drops it (tests, logout).
    static bool hasInstance();
    // The playback's entry for a result (2003): sets the type, the result, and shows it.
    static void showResult(int32_t type, const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& result);

    MinorResult();
    ~MinorResult() override;

    int32_t type() const { return _type; }
    void setType(int32_t value);
    const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& rewardInfo() const { return _rewardInfo; }
    void setRewardInfo(const std::shared_ptr<Socket::minorFightCmd::SCMD2003>& value);
    // The boss description (2201) for the boss offer; ignored without an offer.
    void setBossAttackInfo(const std::shared_ptr<Socket::bossAttackCmd::SCMD2201>& value);
    void setIsPop(bool value) override;

    engine::display::Sprite* mercContainer();
    // Closes as the confirm button does (the defeat hint calls it).
    void closeResultView();
    void close();

    // Handlers (also the tests' way in).
    void _L_btn_again_1TouchHandler();
    void _btnConfirmTouchHandler(engine::events::TouchEvent* event);
    void onBossTriggerReturn(engine::events::Event* event);
    void showSMShop();
    void refreshsmshop();

    // Parts, for the tests and the playback.
    common::uiComponents::Scale9Button* confirmButton() const { return _btnConfirm; }
    IconBar* iconBar() const { return _iconBar.get(); }
    SmShopPopView* smShop() const { return _smShop.get(); }
    Module::bossAttack::view::BossTriggerView* bossOffer() const { return _bossTriggreView.get(); }
    engine::display::DisplayObject* defeatHint() const { return _strongAwakeView.get(); }
    bool bossMode() const { return mBossMode; }
    bool autoClosePending() const { return timer != 0; }

    void dispose() override;
    std::string className() const override { return "MinorResult"; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

private:
    void loadTextureCompleted();
    void initMask();
    void updateView();
    void onRefill();
    void showLevelRows(double& rewardTop);
    void showButtons();
    void showShopOffer();
    void showStrongAwakeView(bool show);
    void changeToNormalMode();
    void changeToBossAttackMode();
    void startPopBossAttackView();
    void showBossAttackView();
    void cancelAutoClose();
    int32_t fightType() const;
    void slide(engine::display::DisplayObject* target, double x, std::function<void()> done);

    common::uiComponents::Scale9Button* _btnConfirm = nullptr;
    std::shared_ptr<engine::display::Image> _mask;
    std::shared_ptr<SmShopPopView> _smShop;
    std::shared_ptr<Socket::minorFightCmd::SCMD2003> _rewardInfo;
    common::uiComponents::BitmapEx* _bg = nullptr;
    int32_t _type = 0;
    std::shared_ptr<IconBar> _iconBar;
    std::shared_ptr<ScrollerContainer> _scroContainer;
    std::shared_ptr<engine::display::Sprite> _mercContainer;
    uint32_t timer = 0;
    std::shared_ptr<Module::bossAttack::view::BossTriggerView> _bossTriggreView;
    std::shared_ptr<engine::display::DisplayObject> _strongAwakeView;
    bool mBossMode = false;
    runtime::Subscriptions mSlides;
    runtime::Subscriptions mSubs;  // last
};

}  // namespace GameBase::MinorFight::view::ui
