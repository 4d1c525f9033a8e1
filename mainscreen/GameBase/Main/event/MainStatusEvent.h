#pragma once
// Names of the main screen's status events on the bus.

namespace GameBase::Main::event {

class MainStatusEvent {
public:
    // {type: bottom-button number, show: Boolean for the "new" badge or int for a count}.
    static constexpr const char* NEW_TIP_STATUS_CHANGE = "NEW_TIP_STATUS_CHANGE";
    // Declared, raised by nobody.
    static constexpr const char* NEW_TIP_MSGNUM_STATUS_CHANGE = "NEW_TIP_MSGNUM_STATUS_CHANGE";
    // {type: home-page button name, e.g. "mail"; show: Boolean}; the home page listens.
    static constexpr const char* MAINPAGE_NEW_TIP_STATUS_CHANGE = "MAINPAGE_NEW_TIP_STATUS_CHANGE";
    // {type: content type, key: page key, msgNum: count}, kept on the content tab's record.
    static constexpr const char* MAIN_TAB_MSG_CHANGE = "MAIN_TAB_MSG_CHANGE";
    // Boolean: whether the system notice marquee may show its text.
    static constexpr const char* MAIN_SYS_NOTIC_CHANGE = "MAIN_SYS_NOTIC_CHANGE";
};

}  // namespace GameBase::Main::event
