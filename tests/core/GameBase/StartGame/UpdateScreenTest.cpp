// The update screen's own answers: the channel check, the back key, the fit to
// the screen, tips and the hand-over progress.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/events/InputEvents.h"
#include "tests/core/GameBase/StartGame/BootFlowFixture.h"

namespace {

using GameBase::StartGame::UpdateLoading;
using runtime::Value;

// Used for both bundle and server, so these tests have nothing to download and what they see comes
// from the screen itself.
const std::map<std::string, Value> kMap{{"Assets/a.txt", 1}};

// Adds a channel that leaves its version check unanswered, which stops the boot at a known point
// until the test sends a result through channelAnswers().
class UpdateScreenTest : public BootFlowFixture {
protected:
    // The channel SDK: counts the version checks; its exit panel is the test's.
    struct Channel : GameBase::StartGame::UpdateLoadingAsks {
        explicit Channel(UpdateScreenTest& test) : t(test) {}
        // Only counts and sends no result, so the boot stays waiting here.
        void updateVersion() override { ++t.versionChecks; }
        // True means that the channel has dealt with the key. With no panel set, the base answer
        // applies and the client's own alert comes up.
        bool showExitAlert() override { return t.exitPanel ? t.exitPanel() : UpdateLoadingAsks::showExitAlert(); }
        UpdateScreenTest& t;
    };

    void SetUp() override {
        BootFlowFixture::SetUp();
        writeBundle(1, kMap);
        serve(1, kMap);
    }
    UpdateLoading& screen() { return *loader->updateScreen(); }
    std::string slot(const char* name) { return screen().view()->T(name)->text(); }
    // Boots with the channel check left open; returns once it was asked.
    void bootUntilChannelCheck() {
        // The channel must be in the seam before boot() reaches the version check, or the check
        // would go elsewhere.
        common::Seams::Seam<GameBase::StartGame::UpdateLoadingAsks>::provide(std::make_shared<Channel>(*this));
        boot();
        // versionChecks must be 0 on entry, otherwise the condition holds at once. A failed
        // assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(runUntil([this] { return versionChecks > 0; }));
    }
    void channelAnswers(const Value& param) {
        // The answer is a global notification, so it can be sent even when no screen is left to
        // hear it.
        common::Events::GameDispatcher::sendNotify(UpdateLoading::PLATFORM_UPDATE_CHECK_COMPLETE, param);
    }
    // The client version is asked after the channel check, so a request for it shows that the boot
    // went on.
    bool kverAsked() {
        for (const std::string& p : paths())
            if (p == "/kver") return true;
        return false;
    }
    bool pressKey(uint32_t code) {
        runtime::KeyboardEvent key(runtime::KeyboardEvent::KEY_DOWN, 0, code);
        // dispatchEvent returns false when a listener prevented the default action, so false means
        // that the screen consumed the key.
        return stage->dispatchEvent(key);
    }
    int versionChecks = 0;
    std::function<bool()> exitPanel;
};

}  // namespace

TEST_F(UpdateScreenTest, ChannelCodesWaitQuitOrGoOn) {
    bootUntilChannelCheck();
    // Neither 0x3006 nor 0x3007 ends the wait: the log must not show the next step until 0x3001
    // arrives.
    channelAnswers(Value::object({{"code", 0x3006}}));
    channelAnswers(Value::object({{"code", 0x3007}}));
    EXPECT_EQ(loaderLog().find("TryUnzip"), std::string::npos);
    channelAnswers(Value::object({{"code", 0x3001}, {"data", "ok"}}));
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(kverAsked());
    // The log writes the code in decimal, 0x3001 being 12289, followed by the data text.
    EXPECT_NE(loaderLog().find("UpdateLoading:platform version update code -->12289 : ok\n"), std::string::npos);
}

TEST_F(UpdateScreenTest, ChannelRetryAlertAsksTheChannelAgainOrQuits) {
    onAlert = [](Alert& a) { a.answer(0); };
    bootUntilChannelCheck();
    channelAnswers(Value::object({{"code", 0x3008}}));
    // The boot left the count at 1, so 2 means that the retry asked the channel exactly once more.
    ASSERT_TRUE(runUntil([this] { return versionChecks == 2; }));
    onAlert = [](Alert& a) { a.answer(1); };
    channelAnswers(Value::object({{"code", 0x3008}}));
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
    EXPECT_EQ(alerts.size(), 2u);
}

TEST_F(UpdateScreenTest, ChannelQuitCodes) {
    for (int code : {0x3003, 0x3009}) {
        // Each code needs a fresh start. An exit request left from the first round would let the
        // second pass without testing anything, and an old versionChecks would end the wait before
        // the new boot had asked.
        runtime::NativeApplication::instance().reset();
        loader.reset();
        resetBoot();
        versionChecks = 0;
        bootUntilChannelCheck();
        channelAnswers(Value::object({{"code", code}}));
        // Checked without turning the loop, so these codes must request the exit directly, with no
        // delay.
        EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested()) << code;
    }
}

TEST_F(UpdateScreenTest, BackKeyAsksBeforeQuittingAndIgnoresKeysWhileAsking) {
    bootUntilChannelCheck();
    // Another key passes through unconsumed and raises no alert.
    EXPECT_TRUE(pressKey(13));
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(pressKey(UpdateLoading::BACK_KEY));  // consumed
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(screen().isInExitAlert());
    EXPECT_TRUE(pressKey(UpdateLoading::BACK_KEY));  // left to the platform while asking
    EXPECT_EQ(alerts.size(), 1u);

    // Answer 1 declines. The loop has to turn before the asking state is read again, and only then
    // can a new press raise a second alert.
    alerts[0].answer(1);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(screen().isInExitAlert());
    pressKey(UpdateLoading::BACK_KEY);
    ASSERT_EQ(alerts.size(), 2u);
    // Answer 0 confirms, but the exit follows only after EXIT_DELAY_MS: one millisecond short of
    // it nothing may happen, and the last one triggers it.
    alerts[1].answer(0);
    runtime::EventLoop::instance().runPending();
    (*clock).advance(UpdateLoading::EXIT_DELAY_MS - 1);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(runtime::NativeApplication::instance().exitRequested());
    (*clock).advance(1);
    runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(runtime::NativeApplication::instance().exitRequested());
}

TEST_F(UpdateScreenTest, AChannelExitPanelTakesTheBackKey) {
    int panels = 0;
    // Counts the calls and returns true each time, since panels is at least 1 after the increment.
    exitPanel = [&] { return ++panels > 0; };
    bootUntilChannelCheck();
    pressKey(UpdateLoading::BACK_KEY);
    pressKey(UpdateLoading::BACK_KEY);
    // Both presses reach the panel because a channel panel does not set the client's own asking
    // state.
    EXPECT_EQ(panels, 2);
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(screen().isInExitAlert());
}

TEST_F(UpdateScreenTest, ViewFitsTheScreenAtTwoToThree) {
    // At 768x1024 the height decides: 1024/960 is about 1.067, less than 768/640 = 1.2, so the
    // view is 682.67 wide and starts at (768 - 682.67) / 2 = 42.67. At 640x1136 the scale is 1 and
    // y is (1136 - 960) / 2 = 88, with a band above and below. The landscape case expects the same
    // fit as 640x960.
    struct Case {
        int w, h;
        double x, y, scale;
        size_t bands;
    };
    const Case cases[] = {{640, 960, 0, 0, 1, 0},
                          {960, 640, 0, 0, 1, 0},
                          {768, 1024, 42.666666666666686, 0, 1024.0 / 960, 0},
                          {640, 1136, 0, 88, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        loader.reset();
        resetBoot();
        // The old loader is released first, and the new stage must be in place before boot() uses
        // it.
        stage = std::make_shared<runtime::Stage>(c.w, c.h);
        versionChecks = 0;
        bootUntilChannelCheck();
        auto* view = screen().view();
        EXPECT_NEAR(view->x(), c.x, 1e-9);
        EXPECT_NEAR(view->y(), c.y, 1e-9);
        EXPECT_NEAR(view->scaleX(), c.scale, 1e-9);
        EXPECT_NEAR(view->scaleY(), c.scale, 1e-9);
        // The view itself plus the bands; the gaps at the sides in the 768x1024 case get none.
        EXPECT_EQ(screen().numChildren(), 1 + c.bands);
        if (c.bands) {
            auto* bottom = dynamic_cast<runtime::Bitmap*>(screen().getChildAt(1).get());
            ASSERT_NE(bottom, nullptr);
            // A scaleY of -1 draws upwards from the origin, so the mirrored bottom band is
            // anchored at the lower screen edge.
            EXPECT_EQ(bottom->y(), 1136);
            EXPECT_NEAR(bottom->scaleY(), -1, 1e-9);
        }
    }
}

TEST_F(UpdateScreenTest, TipsRotateAndTheHandOverProgressClimbsToNinety) {
    // With a single talk in the file, each rotation shows the same tip, which makes the text
    // predictable.
    bundle.write("Assets/Config/LoadJIT/yltalk.xml", "<talks><t talkContent=\"Keep going\"/></talks>");
    boot();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(slot("_txt_dc"), "Keep going");
    EXPECT_EQ(slot("_txt_dn"), "--");
    // The update had nothing to fetch.
    EXPECT_EQ(slot("_txt_pn"), "0/0");
    EXPECT_EQ(slot("_txt_pt"), "loading...");
    std::vector<std::string> shown;
    // The climb from 5 to 90 takes 18 steps; the rest of the 25 rounds show that it stays at 90.
    for (int i = 0; i < 25; ++i) {
        (*clock).advance(UpdateLoading::TIP_INTERVAL_MS);
        runtime::EventLoop::instance().runPending();
        // Only changes are recorded, so standing still adds nothing to the list.
        if (shown.empty() || shown.back() != slot("_txt_p")) shown.push_back(slot("_txt_p"));
    }
    std::vector<std::string> expected;
    for (int p = 5; p <= 90; p += 5) expected.push_back(std::to_string(p) + "%");
    // The first tick may have run before the hand-over.
    if (!shown.empty() && shown.front() == "100%") shown.erase(shown.begin());
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(screen().view()->maskWidth(), screen().view()->barOrigLen() * 0.9, 1e-9);
}

TEST_F(UpdateScreenTest, AScreenThatIsGoneHearsNothingMore) {
    bootUntilChannelCheck();
    // Both the stage and the fixture hold the loader, so it must be taken off the stage as well as
    // released.
    stage->removeChild(loader);
    loader.reset();
    pressKey(UpdateLoading::BACK_KEY);
    // A listener still attached would react visibly: this code raises an alert, and the completion
    // event below could lead to a hand-over.
    channelAnswers(Value::object({{"code", 0x3008}}));
    runtime::Event done(GameBase::VersionMgr::UpdateMgr::UPDATE_COMPLETE);
    GameBase::VersionMgr::UpdateMgr::getInstance().dispatchEvent(done);
    (*clock).advance(1000);
    runtime::EventLoop::instance().runUntilIdle();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(completes, 0);
}
