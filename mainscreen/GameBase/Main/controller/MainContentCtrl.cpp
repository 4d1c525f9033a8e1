/*
 * Turns content-open events into a type and a page key and sends them to one destination. The
 * constructor subscribes to the event name of every row in KEY_MAP_DIC, and showContentHandler
 * prefers a provided MainContentCtrlAsks over the main window. The subscriptions live in mSubs and
 * end with disposeStatic.
 */
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"

#include "mainscreen/GameBase/Main/controller/MainContentCtrlAsks.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "mainscreen/GameBase/Main/view/MainViewContentAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::Main::controller {

using common::Events::GameDispatcher;

namespace {
// Plain forwarding without state, so one shared instance serves whichever content area is passed
// in.
struct ContentAreaAnswers : view::MainViewContentAsks {
    void setType(view::MainContent& content, int32_t type, int32_t key) override { content.setType(type, key); }
    void activeCurrentPanel(view::MainContent& content) override { content.activeCurrentPanel(); }
    void updateTabMsgNum(view::MainContent& content, int32_t type, int32_t index) override {
        content.updateTabMsgNum(type, index);
    }
};
}  // namespace

void MainContentCtrl::showInMainWindow(int32_t type, int32_t key) {
    // The cast also fails on a null view, so a request without a main window is dropped and not
    // kept for later.
    if (auto window = std::dynamic_pointer_cast<view::MainView>(MainViewCtrl::view()))
        window->setContentType(type, key);
}

MainContentCtrl::MainContentCtrl() : MGController(WithoutSocket{}) {
    // The window reaches its content area through these, unless something else answers already.
    if (!common::Seams::Seam<view::MainViewContentAsks>::provided())
        common::Seams::Seam<view::MainViewContentAsks>::provide(std::make_shared<ContentAreaAnswers>());
    // One handler serves all rows; it tells them apart by the event's type.
    for (const auto& row : view::map::ContentPopDic::KEY_MAP_DIC())
        mSubs += GameDispatcher::addNotify(row.name, runtime::Listener(this, &MainContentCtrl::showContentHandler));
}

void MainContentCtrl::showContentHandler(runtime::Event* event) {
    if (!event) return;
    const int32_t type = event::ShowContentEvent::getType(event->type());
    // -1 stands for no page key. It stays when the event carries no parameter or one that converts
    // to false.
    int32_t key = -1;
    if (auto* e = dynamic_cast<common::Events::ParamEvent*>(event); e && e->param.toBoolean()) key = e->param.toInt();
    runtime::trace(">>>show content " + std::to_string(type));
    if (common::Seams::Seam<MainContentCtrlAsks>::provided())
        common::Seams::Seam<MainContentCtrlAsks>::ask().setContentType(type, key);
    else
        showInMainWindow(type, key);
}

// The listeners go with the instance, so a controller made again later does not hear every event twice.
void MainContentCtrl::disposeStatic() {
    // Only the instance in the singleton slot may tear down; otherwise this call would drop
    // another one.
    if (::common::Singleton<MainContentCtrl>::slot().get() != this) return;
    // The slot is dropped last, because that can destroy this object and mSubs must be cleared
    // while it still exists.
    dispose();
    mSubs.clear();
    ::common::Singleton<MainContentCtrl>::drop();
}

}  // namespace GameBase::Main::controller
