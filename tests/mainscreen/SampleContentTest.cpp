// The sample content pages: each opened on its key's show event, held while
// shown, pooled once the content area has taken it back, and the second page's
// buttons setting the sample tab's count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/testcontent/controller/TestContentCtrl.h"
#include "mainscreen/Module/testcontent/view/TestContentView.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"

using common::Events::GameDispatcher;
using GameBase::WindowMgr::view::SplitBaseView;
using Module::testcontent::controller::TestContentCtrl;
using Module::testcontent::view::TestContentView;
using Module::testcontent::view::TestContentView2;

namespace {

class SampleContent : public testui::UiFixture {
protected:
    // When there is no engine context the test body is skipped and the session stays null.
    // TearDown still runs then, and resetting a null pointer there does nothing.
    void SetUp() override {
        startUi();
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no engine context";
        session = std::make_unique<testsupport::ServerSession>();
        // An earlier test's registry may have made it on a bus since disposed.
        TestContentCtrl::resetInstance();
    }
    void TearDown() override {
        // The controllers are dropped while the session they use still exists, and the fixture's
        // own teardown comes last. Resetting the pool as well keeps a page pooled by one test from
        // being taken out by the next.
        TestContentCtrl::resetInstance();
        GameBase::Main::controller::MainContentCtrl::resetInstance();
        GameBase::Main::model::ViewPool::resetInstance();
        GameBase::Main::view::MainContent::resetInstance();
        session.reset();
        testui::UiFixture::TearDown();
    }
    // The controllers' connection; no frame goes out here.
    std::unique_ptr<testsupport::ServerSession> session;
};

TEST_F(SampleContent, APageIsHeldWhileShownAndPooledOnlyWhenItWentBack) {
    struct Case {
        const char* event;
        // A function rather than a stored pointer, because the controller's hold changes during
        // the loop and has to be read anew at each check.
        std::function<std::shared_ptr<GameBase::Main::view::ContentView>()> held;
        // A background of -1 stands for a page without a background path; 0 or more expects one.
        // The number itself is not compared with the path.
        int32_t key, background, style;
    };
    auto ctrl = TestContentCtrl::getInstance();
    // The lambdas capture ctrl by reference, so it has to be declared before this table and
    // outlive it.
    const std::vector<Case> cases = {
        {"evt_show_ui_-1", [&] { return ctrl->testContentView(); }, -1, -1, 0},
        {"evt_show_ui_1", [&] { return ctrl->testContentView2(); }, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        GameDispatcher::sendNotify(c.event);
        auto first = c.held();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->key(), c.key);
        EXPECT_EQ(first->btnStyle(), c.style);
        EXPECT_EQ(first->backgroundPath().has_value(), c.background >= 0);
        GameDispatcher::sendNotify(c.event);
        EXPECT_EQ(c.held(), first);  // shown again, not taken twice

        // The same event is also sent when a page goes back, so the controller cannot let go on
        // the event alone. Sending it by hand, before any splitBack, checks that an arrival leaves
        // the hold in place.
        first->dispatchEventWith(SplitBaseView::SPLIT_COMPLETED);  // arrived (born): still held
        EXPECT_EQ(c.held(), first);
        first->splitBack();
        EXPECT_EQ(c.held(), nullptr);
        // The local pointer keeps the first page alive throughout, so a newly made page could not
        // share its address and the comparison does prove reuse.
        GameDispatcher::sendNotify(c.event);
        EXPECT_EQ(c.held(), first);  // the same page, out of the pool
    }
}

// Replacing the controller must not leave the old one's listeners at work beside the new one's.
// The new controller starts with no page, even though its predecessor had opened one.
TEST_F(SampleContent, AControllerMadeAgainOpensEachPageOnce) {
    GameDispatcher::sendNotify("evt_show_ui_-1");
    TestContentCtrl::resetInstance();
    auto again = TestContentCtrl::getInstance();
    EXPECT_EQ(again->testContentView(), nullptr);
    int opened = 0;
    GameDispatcher::sendNotify("evt_show_ui_-1");
    auto page = again->testContentView();
    ASSERT_NE(page, nullptr);
    // Counts completions sent by the page itself. splitBack sends one before it returns, so the
    // count can be checked on the next line.
    runtime::Subscription split = page->addEventListener(
        SplitBaseView::SPLIT_COMPLETED, engine::events::EventListener([&opened] { ++opened; }));
    page->splitBack();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(again->testContentView(), nullptr);  // one listener pooled it, once
    // The page lives on in the pool after this test body, while the listener refers to a local
    // counter, so the subscription is ended here.
    split.cancel();
}

// Makes find public, so that the test can reach the skin's parts, and builds the skin from a small
// layout instead of the page's own resources.
class BuiltPage2 : public TestContentView2 {
public:
    using TestContentView2::find;
    // The component names have to match those the page looks up. The label starts with the text x,
    // so a welcome text found later must have been set by the page.
    void build() {
        std::string text = R"(<view><component type="Sprite" name="root">)"
                           R"(<component type="Label" name="_M_txt_welcome" text="x" width="200" height="40"/>)"
                           R"(<component type="Sprite" name="_M_cvs_bg"/>)"
                           R"(<component type="Sprite" name="_T_btn_t"/><component type="Sprite" name="_L_btn_l"/>)"
                           "</component></view>";
        // The layout is compressed in place before it is handed to initView, so the bytes passed
        // on are no longer the readable text.
        runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        bytes.compress();
        initView(bytes);
    }
};

// Plays a press and a release on the target itself, without hit testing, so position and
// visibility play no part. Each phase gets a new Touch with the same id 0, and both events are
// dispatched before the function returns.
void tap(engine::display::DisplayObject* target) {
    for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
        auto touch = std::make_shared<engine::events::Touch>(0);
        touch->setTarget(target);
        touch->setPhase(phase);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<const engine::events::TouchList>(engine::events::TouchList{touch}),
                                         false, false, true);
        target->dispatchEvent(event);
    }
}

TEST_F(SampleContent, TheSecondPageWelcomesAndItsButtonsSetTheSampleTabsCount) {
    // Stands in for text 294 as long as the object lives, so it has to exist before the page is
    // built.
    testsupport::ScopedTexts texts({{294, "Welcome"}});
    std::vector<runtime::Value> counts;
    runtime::Subscription sub = GameDispatcher::addNotify(
        GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
        runtime::Listener([&counts](runtime::Event* e) {
            counts.push_back(static_cast<common::Events::ParamEvent*>(e)->param);
        }));
    // The page is made directly and the test never asks for the controller, so the notices below
    // come from the page's own button handlers.
    auto page = std::make_shared<BuiltPage2>();
    page->build();
    ASSERT_NE(page->skin(), nullptr);
    auto* welcome = page->find<engine::text::TextField>(TestContentView2::WELCOME);
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->text(), "Welcome");
    EXPECT_FALSE(page->find<engine::display::DisplayObject>(TestContentView2::BACKGROUND)->visible());

    // The order of the taps fixes the order of the counts: clearing gives the first entry, 0, and
    // the other button the second, 99.
    tap(page->find<engine::display::DisplayObject>(TestContentView2::CLEAR_BUTTON));
    tap(page->find<engine::display::DisplayObject>(TestContentView2::COUNT_BUTTON));
    // One notice for each tap. This has to be an assertion that stops the test, since the entries
    // are indexed below.
    ASSERT_EQ(counts.size(), 2u);
    for (const auto& count : counts) {
        EXPECT_EQ(count.get("type").toInt(), -100);
        EXPECT_EQ(count.get("key").toInt(), 1);
    }
    EXPECT_EQ(counts[0].get("msgNum").toInt(), 0);
    EXPECT_EQ(counts[1].get("msgNum").toInt(), 99);  // the last one stands
    sub.cancel();
}

}  // namespace
