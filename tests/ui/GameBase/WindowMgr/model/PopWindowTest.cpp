// Windows on the stack: opening hides what a window covers and closing brings
// it back newest first, fades hold every other request in a queue answered one
// per finished effect, a contrary request reverses the running fade, the quad
// blocks touches for as long as fades follow one another, and a stack error
// inside a fade's end leaves the lock clear.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/System.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/ui/GameBase/WindowMgr/view/support/ModuleViewFixture.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

using GameBase::LayerMgr::LayerMgr;
using GameBase::WindowMgr::controller::PopEffectCtr;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::model::PopManager;
using GameBase::WindowMgr::view::PopContainer;
using Notices = std::vector<std::string>;
using Windows = std::vector<PopContainer*>;

namespace {

constexpr int32_t kFade = PopEffectCtr::FADE_EFFECT_ID;
constexpr int32_t kNone = PopEffectCtr::NONE_EFFECT_ID;

class PopWindowTest : public testui::ModuleViewFixture {
protected:
    void SetUp() override {
        ModuleViewFixture::SetUp();
        if (IsSkipped()) return;
        mPreviousTrace = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
        LayerMgr::GetInstance();
        fresh();
        for (const char* type : {PopManager::POPUP_CONTAINER, PopManager::POPBACK_CONTAINER})
            mSubs += common::Events::GameDispatcher::addNotify(
                type, runtime::Listener([this](runtime::Event* e) {
                    auto* event = static_cast<common::Events::ParamEvent*>(e);
                    notices.push_back((event->type() == PopManager::POPUP_CONTAINER ? "up " : "back ") +
                                      std::to_string(event->param.toInt()));
                }));
    }
    void TearDown() override {
        mSubs.clear();
        fresh();
        LayerMgr::resetInstance();
        if (mPreviousTrace) runtime::setTraceHandler(mPreviousTrace);
        ModuleViewFixture::TearDown();
    }

    // No window, nothing running, an empty stack.
    void fresh() {
        for (const auto& w : windows) w->removeFromParent();
        windows.clear();
        PopEffectCtr::reset();
        PopManager::resetInstance();
        PopContainer::resetWaitQueue();
        notices.clear();
    }
    PopContainer* make(int32_t key, int32_t effect = kFade, int32_t style = 1) {
        auto w = std::make_shared<PopContainer>(style);
        w->setKey(key);
        w->popEffectID = effect;
        windows.push_back(w);
        return w.get();
    }
    static PopManager& manager() { return PopManager::getInstance(); }
    static void step(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }
    static bool onUi(const PopContainer* w) { return w->parent() == LayerMgr::UILayer.get(); }
    static bool onTop(const PopContainer* w) { return w->parent() == LayerMgr::TopLayer.get(); }
    static bool quadUp() {
        const auto& quad = PopEffectCtr::bgQuad();
        return quad && quad->parent() == LayerMgr::TopLayer.get();
    }
    // What a tap in the middle of the screen would reach.
    engine::display::DisplayObject* hit() { return engineInstance->stage()->hitTest(runtime::Point(150, 200), true); }
    static Windows uiOrder() {
        Windows order;
        for (int32_t i = 0; i < LayerMgr::UILayer->numChildren(); ++i)
            order.push_back(dynamic_cast<PopContainer*>(LayerMgr::UILayer->getChildAt(i)));
        return order;
    }
    void touch(const char* phase, double x, double y) {
        engineInstance->touchProcessor()->enqueue(0, phase, x, y);
        engineInstance->touchProcessor()->advanceTime(0.1);
    }

    Notices notices;
    std::vector<std::shared_ptr<PopContainer>> windows;
    std::vector<std::string> traces;
    runtime::Subscriptions mSubs;
    runtime::TraceHandler mPreviousTrace;
};

}  // namespace

// A window that is the main view's child leaves it open; one that is nobody's
// child hides both. Closing that one brings the child back first and the main
// view after it only while nothing covering the screen stands.
TEST_F(PopWindowTest, ClosingBringsHiddenWindowsBackNewestFirstUntilOneCovers) {
    for (int32_t childStyle : {1, 2}) {
        SCOPED_TRACE(childStyle);
        fresh();
        auto* main = make(PopKey::MAINVIEW, kNone, -1);
        auto* child = make(10, kFade, childStyle);
        auto* other = make(20);
        manager().registerChildPopcon(PopKey::MAINVIEW, 10);

        main->setIsPop(true);
        EXPECT_EQ(notices, Notices{"up 1111"}) << "no effect: announced inside the call";
        EXPECT_FALSE(PopContainer::lock());

        child->setIsPop(true);
        EXPECT_TRUE(onTop(child));
        EXPECT_TRUE(PopContainer::lock());
        EXPECT_EQ(notices.size(), 1u) << "the fade announces when it ends";
        step(0.5);
        EXPECT_EQ(uiOrder(), (Windows{main, child}));
        EXPECT_DOUBLE_EQ(child->alpha(), 1);
        EXPECT_FALSE(PopContainer::lock());
        EXPECT_FALSE(quadUp());

        other->setIsPop(true);
        step(0.5);
        EXPECT_EQ(uiOrder(), Windows{other});
        EXPECT_EQ(manager().popStackList(), (Windows{main, child}));
        EXPECT_FALSE(main->isPop());
        EXPECT_FALSE(child->isPop());

        other->setIsPop(false);
        // Brought back before the fade, each on top of the layer.
        if (childStyle == 1) {
            EXPECT_EQ(uiOrder(), (Windows{child, main}));
            EXPECT_TRUE(manager().popStackList().empty());
        } else {
            EXPECT_EQ(uiOrder(), Windows{child});
            EXPECT_EQ(manager().popStackList(), Windows{main});
        }
        EXPECT_TRUE(onTop(other));
        step(0.5);
        EXPECT_FALSE(other->parent());
        EXPECT_FALSE(other->isPop());
        EXPECT_EQ(notices, (Notices{"up 1111", "up 10", "up 20", "back 20"})) << "nothing for windows brought back";

        if (childStyle == 2) {
            child->setIsPop(false);
            step(0.5);
            EXPECT_EQ(uiOrder(), Windows{main});
            EXPECT_EQ(notices.back(), "back 10");
        }
    }
}

// A window brought back while its atlas, given back when it was hidden, is loading
// again is not drawn until the atlas is in: the store may have disposed it, and a
// disposed texture cannot be drawn. A queue emptied by a reset ends the wait too.
TEST_F(PopWindowTest, AWindowBroughtBackIsNotDrawnUntilWhatItGaveBackIsInAgain) {
    GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    auto* main = make(PopKey::MAINVIEW, kNone, -1);
    auto* other = make(20);
    main->loadTextureAltas({kAtlasPng, kAtlasFile});
    ASSERT_TRUE(idle());
    main->setIsPop(true);
    EXPECT_FALSE(main->reloading());
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        other->setIsPop(true);
        step(0.5);
        ASSERT_FALSE(store().hasTextureAltas(kAtlas));
        other->setIsPop(false);
        step(0.5);
        ASSERT_TRUE(onUi(main));
        EXPECT_TRUE(main->reloading());
        if (reset) {
            GameBase::WindowMgr::view::ModuleLoadQueue::clearModuleLoad();
            engineInstance->render();
        } else {
            ASSERT_TRUE(idle());
            EXPECT_TRUE(store().hasTextureAltas(kAtlas));
        }
        EXPECT_FALSE(main->reloading());
    }
}

// A window that fades in is drawn from the fade's start: it takes back what it gave
// back when it closed (the store may have disposed it) then, not at the fade's end,
// and reports it back once.
TEST_F(PopWindowTest, AWindowFadingInTakesBackWhatItGaveBackBeforeItIsDrawn) {
    GameBase::AssetsMgr::GAssetsMgr::DANGER_TEXTURE_LEVEL = 0;
    auto* window = make(20);
    window->loadTextureAltas({kAtlasPng, kAtlasFile});
    ASSERT_TRUE(idle());
    int reported = 0;
    mSubs += window->addEventListener(GameBase::WindowMgr::view::ModuleBaseView::ALL_TEXTUREALTAS_RELOADED,
                                      engine::events::EventListener([&] { ++reported; }));
    window->setIsPop(true);
    step(0.6);
    window->setIsPop(false);
    step(0.6);
    ASSERT_FALSE(store().hasTextureAltas(kAtlas));

    window->setIsPop(true);
    ASSERT_TRUE(onTop(window));
    EXPECT_TRUE(store().hasTextureAltas(kAtlas) || window->reloading()) << "drawn without its atlas";
    ASSERT_TRUE(idle());
    EXPECT_TRUE(store().hasTextureAltas(kAtlas));
    EXPECT_FALSE(window->reloading());
    step(0.6);
    ASSERT_TRUE(onUi(window));
    EXPECT_EQ(store().getRerenceCount(kAtlas), 1);
    EXPECT_EQ(reported, 1);
}

// A closed window's pictures and tables are freed; the heap's free pages go back to
// the system on the next turn, once however many windows closed.
TEST_F(PopWindowTest, ClosingWindowsReturnsFreedMemoryOnceOnTheNextTurn) {
    auto* first = make(10, kNone);
    auto* second = make(20, kNone);
    first->setIsPop(true);
    second->setIsPop(true);
    runtime::EventLoop::instance().runPending();
    const uint64_t before = runtime::System::freedMemoryPasses();
    first->setIsPop(false);
    second->setIsPop(false);
    EXPECT_EQ(runtime::System::freedMemoryPasses(), before) << "not inside the close";
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(runtime::System::freedMemoryPasses(), before + 1);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(runtime::System::freedMemoryPasses(), before + 1);
}

// Requests made during a fade wait and run one per finished fade, in the order
// of their first request; the quad blocks touches through every fade of the chain.
TEST_F(PopWindowTest, QueuedRequestsRunOneAfterEachFadeWithTouchesBlocked) {
    auto* a = make(1);
    auto* b = make(2);
    auto* c = make(3);

    a->setIsPop(true);
    EXPECT_EQ(hit(), PopEffectCtr::bgQuad().get());
    b->setIsPop(true);
    c->setIsPop(true);
    b->setIsPop(false);  // b is still closed: changes nothing, its open request stays
    EXPECT_EQ(PopContainer::waitingRequests(), 2u);
    EXPECT_FALSE(b->isPop());

    step(0.25);
    EXPECT_TRUE(notices.empty());
    step(0.25);
    EXPECT_EQ(notices, Notices{"up 1"});
    EXPECT_TRUE(onTop(b)) << "the first waiting request starts at the unlock";
    EXPECT_TRUE(PopContainer::lock());
    EXPECT_TRUE(quadUp()) << "a fade started by the unlock keeps the quad";
    EXPECT_EQ(hit(), PopEffectCtr::bgQuad().get());
    EXPECT_EQ(PopContainer::waitingRequests(), 1u);

    step(0.5);
    step(0.5);
    EXPECT_EQ(notices, (Notices{"up 1", "up 2", "up 3"}));
    EXPECT_EQ(manager().popStackList(), (Windows{a, b}));
    EXPECT_FALSE(PopContainer::lock());
    EXPECT_FALSE(quadUp());
    EXPECT_EQ(PopContainer::waitingRequests(), 0u);
}

TEST_F(PopWindowTest, AContraryRequestReversesTheRunningFade) {
    auto* a = make(1);
    a->setIsPop(true);
    step(0.2);
    a->setIsPop(false);
    EXPECT_EQ(PopContainer::waitingRequests(), 0u);
    step(0.001);
    EXPECT_EQ(notices, Notices{"back 1"});
    EXPECT_FALSE(a->parent());
    EXPECT_FALSE(a->isPop());
    EXPECT_FALSE(PopContainer::lock());
    EXPECT_FALSE(quadUp());
    step(0.5);
    EXPECT_EQ(notices, Notices{"back 1"}) << "the taken-over fade never completes";

    a->setIsPop(true);
    step(0.5);
    EXPECT_TRUE(onUi(a));
}

// While a fade runs the stack answers what it can at once: closing an open
// window (no notice), opening one that is open or hidden (nothing changes).
TEST_F(PopWindowTest, WhileLockedTheStackAnswersAtOnce) {
    auto* a = make(1, kNone);
    auto* b = make(2, kNone);
    auto* c = make(3);
    a->setIsPop(true);
    b->setIsPop(true);  // hides a
    c->setIsPop(true);

    b->setIsPop(false);
    EXPECT_FALSE(b->parent());
    EXPECT_FALSE(b->isPop());
    a->setIsPop(true);
    EXPECT_TRUE(a->isPop());
    EXPECT_EQ(manager().popStackList(), Windows{a});
    EXPECT_EQ(PopContainer::waitingRequests(), 0u);
    step(0.5);
    EXPECT_EQ(notices, (Notices{"up 1", "up 2", "up 3"}));
}

// A window opened while it waits hidden stands in both lists; the next window
// that hides it fails inside its fade's end. The lock is cleared anyway, the
// waiting request runs, and once the stray window is closed windows open again.
TEST_F(PopWindowTest, AStackErrorInAFadeLeavesTheManagerUsable) {
    auto* a = make(1, kNone);
    auto* b = make(2, kNone);
    auto* c = make(3);
    auto* d = make(4);
    a->setIsPop(true);
    b->setIsPop(true);
    a->setIsPop(true);  // hidden, so closed: opens again, hiding b
    ASSERT_EQ(manager().popupList(), Windows{a});
    ASSERT_EQ(manager().popStackList(), (Windows{a, b}));

    c->setIsPop(true);
    d->setIsPop(true);
    step(0.5);
    EXPECT_EQ(notices, (Notices{"up 1", "up 2", "up 1"})) << "c never opened";
    EXPECT_FALSE(c->isPop());
    EXPECT_FALSE(c->parent());
    bool logged = false;
    for (const auto& line : traces)
        logged |= line.find("why container is popUp but belong to _popStackList?") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(onTop(d)) << "the waiting request ran";
    EXPECT_TRUE(quadUp());

    a->setIsPop(false);  // during d's fade: leaves both lists at once
    step(0.5);
    EXPECT_EQ(notices.back(), "up 4");
    c->setIsPop(true);
    step(0.5);
    EXPECT_EQ(notices.back(), "up 3");
    EXPECT_EQ(manager().popStackList(), (Windows{b, d}));
    EXPECT_FALSE(PopContainer::lock());
}

TEST_F(PopWindowTest, RegistryAndCloseAll) {
    auto* first = make(7, kNone);
    auto* twin = make(7, kNone);
    EXPECT_EQ(manager().getContainer(7), first);
    try {
        first->setKey(7);
        ADD_FAILURE() << "second registration accepted";
    } catch (const runtime::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "multi_registerPopContainer key is 7");
    }
    EXPECT_EQ(first->nominalWidth(), 640);
    EXPECT_EQ(first->nominalHeight(), 960);

    int opened = 0;
    mSubs +=
        first->addEventListener(PopContainer::OPEN_CONTAINER,
                                runtime::Delegate<engine::events::Event*>([&](engine::events::Event*) { ++opened; }));
    first->setIsPop(true);
    first->setIsPop(true);
    manager().popUp(first);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(notices, Notices{"up 7"});

    auto* main = make(PopKey::MAINVIEW, kNone, -1);
    auto* last = make(8, kNone);
    manager().registerChildPopcon(PopKey::MAINVIEW, 8);
    twin->setIsPop(true);  // hides first
    main->setIsPop(true);  // hides twin
    last->setIsPop(true);  // beside main
    ASSERT_EQ(manager().popupList(), (Windows{main, last}));
    notices.clear();
    manager().popBackAll({main});
    EXPECT_EQ(notices, Notices{"back 8"});
    EXPECT_EQ(manager().popupList(), Windows{main});
    EXPECT_TRUE(manager().popStackList().empty());
    EXPECT_TRUE(onUi(main));
    EXPECT_FALSE(twin->parent());
    manager().popBack(first);  // not on the layer
    EXPECT_EQ(notices, Notices{"back 8"});
}

// A framed window builds its frame once; its return button closes the window
// only while closeWhenReturn is set and reports "return" either way.
TEST_F(PopWindowTest, FrameReturnButton) {
    writeLayout("PopContainer3.ui",
                "<view name='PopContainer3'><component type='Sprite' name='frame'>"
                "<component type='Sprite' name='returnBtn'/></component></view>");
    for (bool closes : {true, false}) {
        SCOPED_TRACE(closes);
        auto* w = make(30 + closes, kNone, 3);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(w->skinBg());
        auto frame = w->skinBg();
        w->setStyle(3);
        ASSERT_TRUE(idle());
        EXPECT_EQ(w->skinBg(), frame);
        auto* button = dynamic_cast<engine::display::Sprite*>(frame->getChildAt(0));
        ASSERT_TRUE(button);
        auto pad = std::make_shared<engine::display::Quad>(40, 40);
        button->addChild(pad);

        w->closeWhenReturn = closes;
        int returned = 0;
        mSubs +=
            w->addEventListener(PopContainer::RETURN,
                                runtime::Delegate<engine::events::Event*>([&](engine::events::Event*) { ++returned; }));
        w->setIsPop(true);
        touch(engine::events::TouchPhase::BEGAN, 10, 10);
        EXPECT_DOUBLE_EQ(pad->scaleX(), 0.9);
        touch(engine::events::TouchPhase::ENDED, 10, 10);
        EXPECT_DOUBLE_EQ(pad->scaleX(), 1);
        EXPECT_EQ(returned, 1);
        EXPECT_EQ(w->isPop(), !closes);
        w->setIsPop(false);
    }
}

// A window dropped in the middle of its fade ends it: nothing waits for a
// completion that cannot come, and nothing later touches the window.
TEST_F(PopWindowTest, AWindowDestroyedDuringItsFadeReleasesTheLock) {
    auto* a = make(1);
    auto* b = make(2);
    a->setIsPop(true);
    b->setIsPop(true);
    a->removeFromParent();
    windows.erase(windows.begin());
    EXPECT_TRUE(onTop(b)) << "the waiting request ran";
    EXPECT_EQ(PopEffectCtr::currentPopCon(), b);
    step(0.5);
    EXPECT_EQ(notices, Notices{"up 2"});
    EXPECT_EQ(manager().popupList(), Windows{b});
    EXPECT_FALSE(PopContainer::lock());
}

// A window whose owner let it go while it stood open (an account's window ended
// by the logout's sweep) has the layer as its last holder. Whatever takes it off
// the layer ends it; no list keeps it, and the window that hid it closes with
// nothing to bring back.
TEST_F(PopWindowTest, AWindowHeldOnlyByTheLayerLeavesEveryListWhenItGoes) {
    struct Case {
        const char* what;
        std::function<void()> takeOff;
        Notices notices;
    };
    const std::vector<Case> cases = {
        {"hidden by a window that opens", [this] { make(6, kNone)->setIsPop(true); }, {"up 6"}},
        {"closed by the manager", [] { manager().popBadkByKey(5); }, {"back 5"}},
        {"closed with every window", [] { manager().popBackAll(); }, {"back 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        make(5, kNone)->setIsPop(true);
        std::weak_ptr<PopContainer> left = windows.back();
        windows.pop_back();
        ASSERT_FALSE(left.expired()) << "the layer holds it";
        notices.clear();
        c.takeOff();
        EXPECT_TRUE(left.expired());
        EXPECT_EQ(notices, c.notices);
        EXPECT_TRUE(manager().popStackList().empty());
        EXPECT_EQ(manager().getContainer(5), nullptr);
        EXPECT_EQ(manager().popupList().size(), windows.size());
        for (const auto& w : windows) w->setIsPop(false);
        EXPECT_TRUE(uiOrder().empty());
    }
}
