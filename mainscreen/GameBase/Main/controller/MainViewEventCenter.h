#pragma once
// Connects the player's state to the main window: listens on the bus for the
// changes of the currencies, the account record, the VIP state, the bottom
// buttons' badges and the content tabs' counts, reads the current values from
// their owners and hands them to the window. Every handler does nothing while
// there is no window.
#include <cstdint>
#include <functional>

#include "platform/runtime/lang/Subscription.h"

namespace common::Events {
class ParamEvent;
}

namespace GameBase::Main::view {
class MainView;
}

namespace GameBase::Main::controller {

class MainViewEventCenter {
public:
    // Raised when the role's level, experience or name changed.
    static constexpr const char* USER_DATA_UPDATE = "userDataUpdate";
    // The stamina cap before the first VIP state.
    static constexpr int32_t SYS_VALUE_POWER_LIMIT = 7;

    MainViewEventCenter() = default;
    virtual ~MainViewEventCenter() = default;
    MainViewEventCenter(const MainViewEventCenter&) = delete;
    MainViewEventCenter& operator=(const MainViewEventCenter&) = delete;

    virtual void startListeners();
    // Fills the top bar from the current values.
    virtual void showDefaultMainInfo();
    virtual void addMainStatusEventListeners();
    virtual void updateNewTipStatus(common::Events::ParamEvent* event);
    virtual void updateVipLev(common::Events::ParamEvent* event);
    virtual void updateMainTabMsg(common::Events::ParamEvent* event);
    virtual void addMainInfoEventListeners();
    virtual void updateEconomyHandler(common::Events::ParamEvent* event);
    virtual void updateExpHandler(common::Events::ParamEvent* event);

    // Ends every registration (tests, a full restart).
    void dispose() { mSubs.clear(); }

    // The stamina cap: the VIP privilege once a VIP state is held, else the system value.
    static int32_t powerLimit();
    // Stores `count` on the shared tab record of page `key` in content type
    // `type`; the tab's position, or -1 when the type has no such tab.
    static int32_t storeTabMsgNum(int32_t type, int32_t key, int32_t count);

private:
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Main::controller
