/*
 * Shows the player's switches as ticks over boxes and runs the links beside them. Ticks are set
 * from SettingManager once when the layout is ready; after that each tap changes the tick and the
 * stored value together. The SWITCHES table joins the two sides, giving for each switch the name
 * suffixes of its tick and box and the key of its value. The links go to the platform SDK, to a
 * window opened by notification, or to the browser.
 */
#include "features/settings/Module/setting/view/OtherSetPanel.h"

#include <algorithm>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/events/TouchEvent.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/net/URLRequest.h"
#include "platform/runtime/net/navigateToURL.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::setting::view {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::Log::controller::Log;
using GameBase::WindowMgr::view::TouchHandlerTable;

OtherSetPanel::OtherSetPanel() { setUiRPath(LAYOUT); }

const TouchHandlerTable* OtherSetPanel::touchHandlers() const {
    // Built once, on the first call, starting from the base class's table. All checkbox parts
    // share one entry, so that handler has to work out from the target's name which switch was
    // tapped.
    static const TouchHandlerTable table =
        TouchHandlerTable(ModuleBaseView::touchHandlers())
            .add("_N_checkboxTouchHandler", &OtherSetPanel::_N_checkboxTouchHandler)
            .add("_N_btn_zxdlTouchHandler", &OtherSetPanel::logoutBtnTouchHandler)
            .add("_N_btn_grzxTouchHandler", &OtherSetPanel::showPlatformCenterTouchHandler)
            .add("_N_btn_bugfkTouchHandler", &OtherSetPanel::showBugReportTouchHandler)
            .add("_N_btn_mainpageTouchHandler", &OtherSetPanel::showMainPageTouchHandler);
    return &table;
}

void OtherSetPanel::onInitView() {
    setText("_N_label_yxsy", LanguageConfig::Get(TEXT_MUSIC));
    setText("_N_label_yxyx", LanguageConfig::Get(TEXT_EFFECTS));
    setText("_N_label_dstx", LanguageConfig::Get(TEXT_REMINDERS));
    setText("_N_btn_mainpage", LanguageConfig::Get(TEXT_HOME_PAGE));
    setText("_N_btn_grzx", LanguageConfig::Get(TEXT_MEMBER_CENTER));
    setText("_N_btn_zxdl", LanguageConfig::Get(TEXT_LOGOUT));
    bindTouchEventLike(CHECKBOX);
    bindTouchEvent("_N_btn_zxdl", "_N_btn_grzx", "_N_btn_bugfk", "_N_btn_mainpage");
    // Both ends of the hidden range count: channel 58 keeps the button, 59 and 65 lose it, 66 has
    // it again.
    if (!memberCenterShown(GameBase::platform::PlatformSDK::PLATFORM_NAME)) hide("_N_btn_grzx");
    refreshTicks();
}

void OtherSetPanel::refreshTicks() {
    for (const Switch& s : SWITCHES) {
        const std::string tick = std::string(CHECKBOX_PREFIX) + s.tick;
        if (getSettingValue(s.key) >= model::SettingDefine::STATE_SELECT)
            show(tick);
        else
            hide(tick);
    }
}

void OtherSetPanel::_N_checkboxTouchHandler(engine::events::TouchEvent* event) {
    auto* target = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!target) return;
    const std::string& name = target->name();
    const std::string prefix = CHECKBOX_PREFIX;
    // What follows the prefix is the suffix: _N_checkbox_gou4 gives gou4. The binding uses the
    // shorter pattern without the last underscore, so a name that lacks it stops here.
    if (name.compare(0, prefix.size(), prefix) != 0) return;
    toggle(name.substr(prefix.size()));
}

void OtherSetPanel::toggle(const std::string& suffix) {
    for (const Switch& s : SWITCHES) {
        const bool tick = suffix == s.tick;
        if (!tick && suffix != s.box) continue;
        const std::string tickName = std::string(CHECKBOX_PREFIX) + s.tick;
        // The tapped part decides the picture, not the stored value: a tap on the tick hides it, a
        // tap on the bare box shows it. This relies on refreshTicks having matched ticks and
        // values beforehand.
        if (tick)
            hide(tickName);
        else
            show(tickName);
        // On and off are opposite numbers, so changing the sign turns the switch over: with 1
        // stored under ve, a tap on ei stores -1, and a tap on eo then stores 1 again.
        changeSettingData(s.key, -getSettingValue(s.key));
        return;
    }
}

void OtherSetPanel::changeSettingData(const std::string& key, int32_t value) {
    model::SettingManager::getInstance().changeSettingData(key, value);
}

int32_t OtherSetPanel::getSettingValue(const std::string& key) {
    return model::SettingManager::getInstance().getSettingValue(key);
}

void OtherSetPanel::logoutBtnTouchHandler() {
    // The answer callback captures nothing of the panel, so it does not depend on the panel still
    // being there. Only YES logs out; NO or a missing event changes nothing.
    Alert::show(
        LanguageConfig::Get(TEXT_LOGOUT_ASK), Alert::YES | Alert::NO,
        [](::common::uiComponents::CloseEvent* answer) {
            if (answer && answer->detail == Alert::YES) GameBase::platform::PlatformSDK::getInstance().logout();
        },
        true, 370, 200);
}

void OtherSetPanel::showPlatformCenterTouchHandler() {
    Log::Add("click", Log::DEBUG);
    GameBase::platform::PlatformSDK::getInstance().spicialCall(SHOW_CENTER);
}

void OtherSetPanel::showBugReportTouchHandler() {
    using GameBase::WindowMgr::model::PopKey;
    ::common::Events::GameDispatcher::sendNotify(PopKey::showEvent(PopKey::BUG_REPORT), runtime::Value::null());
}

std::string OtherSetPanel::homePageAddress() {
    const runtime::Value value = GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(HOME_PAGE_VALUE);
    if (value.isNullish()) return "";
    std::string url = value.toString();
    // Moves the kept characters forward and cuts off the rest, so quotes go wherever they stand:
    // "abc" in quotes becomes abc.
    url.erase(std::remove(url.begin(), url.end(), '"'), url.end());
    return url;
}

void OtherSetPanel::showMainPageTouchHandler() {
    const std::string url = homePageAddress();
    // Only http and https addresses open, and never through a shell.
    if (!runtime::navigateToURL(runtime::URLRequest(url))) Log::Add("home page not opened: " + url, Log::WARN);
    // Written whether or not the address opened; a refusal has already logged its own warning.
    Log::Add(NAVIGATE_LINE + url, Log::DEBUG);
}

}  // namespace Module::setting::view
