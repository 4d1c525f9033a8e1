#pragma once
// The platform event names. Two are live: the channel adapter dispatches
// platFormLoginSuccess and platFormLogout on GameLoader's GlobalEventDispatcher
// (not on the bus); the login controller listens to the two error names on the
// bus; the rest are names only.
namespace GameBase::platform {

class PlatformEventDefine {
public:
    PlatformEventDefine() = delete;
    static constexpr const char* platFormLoginSuccess = "platFormLoginSuccess";
    static constexpr const char* platFormLogout = "platFormLogout";
    static constexpr const char* platFormNetWorkError = "platFormNetWorkError";
    static constexpr const char* platFormProgramError = "platFormProgramError";
    static constexpr const char* platFormLoginCancel = "platFormLoginCancel";
    static constexpr const char* platFormVersionUpdate = "platFormVersionUpdate";
    static constexpr const char* platFormQuickLogin = "platFormQuickLogin";
    static constexpr const char* Event_PlatForm_PayView = "Event_PlatForm_PayView";
    static constexpr const char* Event_PlatForm_LoginView = "Event_PlatForm_LoginView";
    static constexpr const char* Event_PlatForm_GameCenter = "Event_PlatForm_GameCenter";
    static constexpr const char* Event_PlatForm_SetServerId = "Event_PlatForm_SetServerId";
    static constexpr const char* Event_PlatForm_ActivityOpenLog = "Event_PlatForm_ActivityOpenLog";
    static constexpr const char* Event_PlatForm_ActivityBeforeLoginLog = "Event_PlatForm_ActivityBeforeLoginLog";
    static constexpr const char* Event_PlatForm_VersionUpdate = "Event_PlatForm_VersionUpdate";
    static constexpr const char* Event_PlatForm_QuickLogin = "Event_PlatForm_QuickLogin";
};

}  // namespace GameBase::platform
