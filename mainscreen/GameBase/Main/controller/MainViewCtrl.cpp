/*
 * Opens the main window and starts its default content, with the controller itself held in a
 * shared singleton slot. afterCreate() connects the event centre to the bus and then runs the
 * registry; a later openView() makes the window, waits for its "complete" unless it already has a
 * skin, and goes on to showDefaultContent(). The event centre does not hold the window: it asks
 * through HeldWindow, which reads the slot at each call.
 */
#include "mainscreen/GameBase/Main/controller/MainViewCtrl.h"

#include "core/Config/AccountInfo.h"
#include "display/events/Event.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrlAsks.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenter.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenterAsks.h"
#include "mainscreen/GameBase/Main/model/MainEssentialProxy.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/MainView.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace GameBase::Main::controller {

using common::Events::GameDispatcher;
using WindowMgr::model::PopKey;

namespace {

// The event centre updates the window this controller holds.
struct HeldWindow : MainViewEventCenterAsks {
    // The raw pointer stays valid only while the controller holds the window, so a caller uses it
    // at once and does not keep it.
    view::MainView* window() override { return MainViewCtrl::view().get(); }
};

}  // namespace

// Runs once the instance is recorded, so a controller made by the registry that
// asks for the main view finds this one.
void MainViewCtrl::afterCreate() {
    addEventlisteners();
    registerControllers();
}

bool MainViewCtrl::hasInstance() { return ::common::Singleton<MainViewCtrl>::slot() != nullptr; }

// Reads the slot directly instead of calling getInstance(), so asking for the window does not
// create the controller and run the registry.
std::shared_ptr<view::MainView> MainViewCtrl::view() {
    auto& instance = ::common::Singleton<MainViewCtrl>::slot();
    return instance ? instance->_mainView : nullptr;
}

void MainViewCtrl::endSingleton() {
    disposeViewResource();
    dispose();
}

// Constructor and destructor are defined here because the header only forward-declares
// MainViewEventCenter, and the unique_ptr needs the complete type to delete it.
MainViewCtrl::MainViewCtrl() = default;

MainViewCtrl::~MainViewCtrl() {
    if (_eventCenter) _eventCenter->dispose();
}

void MainViewCtrl::addEventlisteners() {
    if (!_eventCenter) {
        _eventCenter = std::make_unique<MainViewEventCenter>();
        common::Seams::Seam<MainViewEventCenterAsks>::provide(std::make_shared<HeldWindow>());
    }
    _eventCenter->startListeners();
}

void MainViewCtrl::registerControllers() { MainHooks::run(MainHooks::List::Registry); }

// Looks one level deep: {param: "onLogin"} matches, {param: {param: "onLogin"}} does not.
bool MainViewCtrl::isOnLogin(const runtime::Value& param) {
    if (param.isString()) return param.toString() == ON_LOGIN;
    if (param.isMap()) {
        runtime::Value inner = param.get("param");
        return inner.isString() && inner.toString() == ON_LOGIN;
    }
    return false;
}

void MainViewCtrl::openView(const runtime::Value& param) {
    if (_mainView) {
        if (isOnLogin(param)) showDefaultContent();
    } else {
        // A provided maker (tests) makes the window; the game makes its own.
        if (common::Seams::Seam<MainViewCtrlAsks>::provided())
            _mainView = common::Seams::Seam<MainViewCtrlAsks>::ask().makeView();
        // Also reached when a provider is present but returns null, as the default makeView()
        // does.
        if (!_mainView) _mainView = std::make_shared<view::MainView>();
        mSubs += _mainView->addEventListener(engine::events::Event::COMPLETE,
                                             engine::events::EventListener(this, &MainViewCtrl::onViewComplete));
        // A window whose files were all held is built within its constructor.
        if (_mainView->skin()) showDefaultContent();
    }
    if (_mainView) _mainView->setIsPop(true);
}

void MainViewCtrl::onViewComplete(engine::events::Event*) { showDefaultContent(); }

// Needs the event centre, which afterCreate() has made by then. Level 6 gets no notice panel,
// level 7 does.
void MainViewCtrl::showDefaultContent(const runtime::Value&) {
    model::MainEssentialProxy::getInstance().requestEssentialData();
    GameDispatcher::sendNotify(PopKey::contentEvent(MAIN_CONTENT_TYPE), PopKey::UI_MAIN_PAGE);
    if (Config::AccountInfo::level >= NOTICE_LEVEL)
        GameDispatcher::sendNotify(common::Events::MGUIEvent::EVENT_SHOW_UI_ENTER_NOTICE_PANEL);
    _eventCenter->showDefaultMainInfo();
    MainHooks::run(MainHooks::List::DefaultRequests);
}

void MainViewCtrl::disposeViewResource() {
    if (!_mainView) return;
    // Dropped first, so a late "complete" cannot start the default content for a window that is
    // going away.
    mSubs.clear();
    // Empties the member before dispose() runs, so code called from there finds no window and a
    // nested call returns at once.
    auto window = std::move(_mainView);
    window->dispose();
}

void MainViewCtrl::disposeStatic() {
    // Keeps this object alive until the call returns: the slot may hold the last reference.
    auto instance = ::common::Singleton<MainViewCtrl>::slot();
    if (!instance) return;
    view::MainContent::disposeStatic();
    dispose();
    ::common::Singleton<MainViewCtrl>::drop();
}

}  // namespace GameBase::Main::controller
