#pragma once
// Hears every content-open event that has a row in the tab table and hands
// the type and page key to the main window, which shows them in its content
// area.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Event;
}

namespace GameBase::Main::controller {

class MainContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(MainContentCtrl, Shared, getInstance, Account)
public:
    // Where an open request goes unless MainContentCtrlAsks is provided: the
    // main window's setContentType while the window exists (nothing without it).
    static void showInMainWindow(int32_t type, int32_t key);

    MainContentCtrl();

    std::string className() const override { return "MainContentCtrl"; }

    void showContentHandler(runtime::Event* event);
    void disposeStatic() override;

private:
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::Main::controller
