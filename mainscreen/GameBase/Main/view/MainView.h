#pragma once
// The game's main window: the player's status bar at the top (currencies,
// stamina, level and experience, name, titles, VIP badge), the row of feature
// buttons at the bottom with their badges, the content area between them and
// the main background behind everything. It shows what the event centre hands
// it and raises the show events of the buttons; it keeps no game data.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::Consts {
class ColorTxt;
}
namespace engine::display {
class Image;
}
namespace runtime {
class Event;
}

namespace GameBase::Main::view {

class MainContent;

class MainView : public WindowMgr::view::PopContainer {
public:
    static constexpr const char* ATLAS_PNG = "main/main.png";
    static constexpr const char* ATLAS_XML = "main/main.xml";
    // The atlas the layout's pictures come from.
    static constexpr const char* ATLAS_NAME = "main";
    static constexpr const char* LAYOUT = "main/mainView.ui";
    static constexpr const char* MAIN_BG = "Assets/singleTexture/jpg/mainBg.jpg";
    static constexpr const char* TITLE_MY_CHANGE = "TITLE_MY_CHANGE";
    static constexpr const char* NAME_FONT = "Verdana";
    // Any effect id but the fade: the window appears at once.
    static constexpr int32_t POP_EFFECT = -2;
    // Without a frame layout; the container makes the size 640 x 960.
    static constexpr int32_t STYLE = -1;

    // Unit texts of the currency forms: ten-thousands and hundred-millions.
    static constexpr int32_t TEXT_GOLD_TEN_THOUSANDS = 996;
    static constexpr int32_t TEXT_GOLD_HUNDRED_MILLIONS = 995;
    static constexpr int32_t TEXT_DIAMOND_TEN_THOUSANDS = 998;
    static constexpr int32_t TEXT_DIAMOND_HUNDRED_MILLIONS = 997;
    static constexpr int32_t TEXT_CRYSTAL_TEN_THOUSANDS = 1000;
    static constexpr int32_t TEXT_CRYSTAL_HUNDRED_MILLIONS = 999;
    static constexpr int64_t TEN_THOUSAND = 10000;
    static constexpr int64_t HUNDRED_MILLION = 100000000;
    // Diamonds stay digits up to this (gold and crystal up to TEN_THOUSAND).
    static constexpr int64_t DIAMOND_DIGITS_BELOW = 100000;

    // Dungeon types during which the bottom buttons are ignored.
    static constexpr int32_t WORLD_BOSS_COPY_TYPE = 6;
    static constexpr int32_t GUILD_BOSS_COPY_TYPE = 13;
    // The chat button opens guild chat for guild members, else world chat.
    static constexpr int32_t CHAT_BUTTON = 4;
    // A tap on the head background beyond this point (canvas coordinates) buys stamina.
    static constexpr double HEAD_BUY_MIN_X = 353;
    static constexpr double HEAD_BUY_MIN_Y = 57;
    // The recharge page of the welfare content, the settings content.
    static constexpr int32_t RECHARGE_CONTENT = 5;
    static constexpr int32_t SETTING_CONTENT = 27;
    // The highest VIP level the two digit canvases can show.
    static constexpr int32_t MAX_SHOWN_VIP = 99;

    // Child names of the layout.
    static constexpr const char* BOTTOM_BUTTON = "_B_m_btn_";
    static constexpr const char* ADD_BUTTON = "_T_btn_add_";
    static constexpr const char* VIP_AREA = "_T_vip_";
    static constexpr const char* NEW_BADGE = "_N_cvs_new_mainbt_";
    static constexpr const char* COUNT_BG = "_N_canvas_circle_bg";
    static constexpr const char* COUNT_LABEL = "_N_label_circle_num";
    // A lit bottom button shows its own picture's name followed by this, when the atlas has it.
    static constexpr const char* LIT_SUFFIX = "_on";

    // Starts loading the atlas; the layout follows it.
    MainView();
    ~MainView() override;

    void dispose() override;

    // Shows content `type` (page `key`, or its default when below 1) in the content area,
    // then lights the bottom button of the type the area shows; a type without a
    // button keeps the button of the page it was opened from.
    virtual void setContentType(int32_t type, int32_t key);
    // Lights bottom button `type` and no other (none lit when no button has that number).
    virtual void lightBottomButton(int32_t type);
    // The number of the bottom button that shows its lit picture; -1 when none does.
    int32_t litBottomButton() const { return _litButton; }
    // The content area, added to the window on the first call.
    virtual MainContent& createContentPop();
    // Badge of bottom button `type`: a Boolean toggles the "new" mark, a number
    // shows a count circle (none at 0 or less).
    virtual void contentNewTip(int32_t type, const runtime::Value& show);

    // --- the top bar; nothing happens before the layout is built ---
    virtual void updateName(const std::string& name);
    virtual void updateTtile();
    // `ratio` of a full bar; outside [0, 1] (or not a number) it is clamped.
    virtual void updateLevelExp(int32_t level, double ratio);
    // A full bar when current reaches maximum or the maximum is 0 or less.
    virtual void updatePower(int64_t current, int64_t maximum);
    virtual void updateEconomy(int64_t gold, int64_t diamond, int64_t crystal);
    // Levels beyond 0 to 99 show as their nearest end.
    virtual void updateVipLev(int32_t level);
    virtual void setVipNew(bool show);
    virtual void updateMainTabMsgNum(int32_t type, int32_t index);

    // `param.data` true: loads the background (once) and shows it; otherwise hides it.
    virtual void showMainBgHandler(const runtime::Value& param);
    virtual void showMainBg();
    // The background's texture goes back with the window's: it is hidden until
    // showMainBg has taken it again.
    void releaseTextures(ModuleBaseView* target = nullptr, ModuleBaseView* currentTarget = nullptr) override;

    // The text a currency shows: digits below `digitsBelow`, else whole
    // ten-thousands or hundred-millions followed by their unit text.
    static std::string amountText(int64_t value, int64_t digitsBelow, int32_t tenThousandsText,
                                  int32_t hundredMillionsText);

    MainContent* contentContainer() const { return _contentContainer.get(); }
    const std::shared_ptr<engine::display::Image>& mainBg() const { return _mainBg; }
    int32_t expMax() const { return _expMax; }
    int32_t powerMax() const { return _powerMax; }

    std::string className() const override { return "MainView"; }

protected:
    void onInitView() override;
    const WindowMgr::view::TouchHandlerTable* touchHandlers() const override;

    virtual void onTextureReloaded();
    virtual void altasLoadCompleted();
    virtual void openSettingView();
    virtual void B_m_btn_TouchHandler_(engine::events::TouchEvent* event);
    virtual void T_btn_add_TouchHandler_(engine::events::TouchEvent* event);
    virtual void headBgTouch(engine::events::TouchEvent* event);
    virtual void addPower();
    virtual void addDiamond();
    virtual void T_vip_TouchHandler_(engine::events::TouchEvent* event);

private:
    bool bottomButtonsBlocked() const;
    void setFieldText(const char* name, const std::string& text);
    void setBarWidth(const char* name, double width);
    void setDigitStyle(const char* name, int32_t digit);
    void setShown(const char* name, bool shown);

    struct BottomButton {
        int32_t number;
        std::string up;   // the layout's picture
        std::string lit;  // empty when the atlas has no lit picture
    };
    bool hasBottomButton(int32_t type) const;
    // The button a content type without one of its own always stands under, or -1.
    static int32_t familyButton(int32_t type);

    std::vector<BottomButton> _bottomButtons;
    int32_t _litButton = -1;
    // Per content type without a button: the button lit when it was last opened
    // forward, lit again when a going back returns to it.
    std::unordered_map<int32_t, int32_t> _openedUnder;
    // Held: the content area may be dropped as a singleton while the window still shows it.
    std::shared_ptr<MainContent> _contentContainer;
    std::shared_ptr<engine::display::Image> _mainBg;
    int32_t _expMax = 0;
    int32_t _powerMax = 0;
    int32_t _oldLv = -1;
    std::shared_ptr<common::Consts::ColorTxt> _titleColor;
    runtime::Subscriptions mSubs;  // last: cleared first on destruction
};

}  // namespace GameBase::Main::view
