#pragma once
// The settings page's lower panel of switches and links: music, sound effects,
// reminders, hit effects and the ultimate animation (each a tick over a box),
// the home page, the channel's member centre (hidden on channels 59-65), the
// bug report and logout, which asks first.
#include <array>
#include <cstdint>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class TouchEvent;
}

namespace Module::setting::view {

class OtherSetPanel : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "setting/settingother.ui";
    static constexpr const char* CHECKBOX = "_N_checkbox";
    static constexpr const char* CHECKBOX_PREFIX = "_N_checkbox_";
    // One switch: its tick's suffix, its box's suffix and its key.
    struct Switch {
        const char* tick;
        const char* box;
        const char* key;
    };
    static constexpr std::array<Switch, 5> SWITCHES = {
        {{"si", "so", "v"}, {"ei", "eo", "ve"}, {"ti", "to", "t"}, {"gou4", "kuang4", "jn"}, {"gou5", "kuang5", "ay"}}};
    // Channels whose platform has no member centre.
    static constexpr int32_t NO_CENTER_FIRST = 59;
    static constexpr int32_t NO_CENTER_LAST = 65;
    static constexpr int32_t HOME_PAGE_VALUE = 80;
    static constexpr int32_t TEXT_MUSIC = 1440;
    static constexpr int32_t TEXT_EFFECTS = 1441;
    static constexpr int32_t TEXT_REMINDERS = 1442;
    static constexpr int32_t TEXT_HOME_PAGE = 1443;
    static constexpr int32_t TEXT_MEMBER_CENTER = 1444;
    static constexpr int32_t TEXT_LOGOUT = 1445;
    static constexpr int32_t TEXT_LOGOUT_ASK = 354;
    static constexpr const char* SHOW_CENTER = "showCenter";
    static constexpr const char* NAVIGATE_LINE = "navigate to mainpage:";

    OtherSetPanel();
    std::string className() const override { return "OtherSetPanel"; }

    void _N_checkboxTouchHandler(engine::events::TouchEvent* event);
    // Turns the switch of a tick or box suffix over; other suffixes are ignored.
    void toggle(const std::string& suffix);
    void changeSettingData(const std::string& key, int32_t value);
    int32_t getSettingValue(const std::string& key);
    void logoutBtnTouchHandler();
    void showPlatformCenterTouchHandler();
    void showBugReportTouchHandler();
    void showMainPageTouchHandler();
    // Shows each tick whose key is on.
    void refreshTicks();

    // The home page's address as opened: system value 80 without double quotes.
    static std::string homePageAddress();
    static bool memberCenterShown(int32_t channel) { return channel < NO_CENTER_FIRST || channel > NO_CENTER_LAST; }

protected:
    void onInitView() override;
    const GameBase::WindowMgr::view::TouchHandlerTable* touchHandlers() const override;
};

}  // namespace Module::setting::view
