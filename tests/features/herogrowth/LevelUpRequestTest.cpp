// A level-up request under the stepped clock: the waiting clip, the answer's
// effects, the refresh and the result, one request at a time, and nothing left
// running once the page has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectInstance.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/YLShengJiView.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/yinglingCmd/SCMD1511.h"
#include "net/Socket/yinglingCmd/SCMD1519.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using common::uiComponents::manager::TipsManager;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::YLShengJi::manager::YLShengJiMrg;
using Module::YingLingNew::YLShengJi::view::YLShengJiView;
using I = Module::YingLingNew::SelectHelper::model::YLSelectInstance;
namespace msg = Socket::yinglingCmd;

namespace {

// Presses the page's button and plays the server by hand, sending the 1511 answer and the 1519
// details at chosen moments while the clock moves only through advanceTo(). A case goes ready(),
// press(), then answer() and details() in either order, and result() tells what the player was
// shown. Times are in milliseconds from the request, kept in the fixture's now. From the answer
// on, the page refreshes after 700 and looks for a result after 1500.
constexpr double kNever = NAN;

class LevelUpRequest : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        // Texts 53 and 54 stand on either side of the result code, so code 7 reads "failed 7
        // times".
        useTexts({{34, "Level up"}, {53, "failed "}, {54, " times"}, {1594, ""}});
        YLShengJiMrg::getInstance()->TYPE = YLShengJiMrg::TYPE_SHENGJI;
        page = std::make_shared<YLShengJiView>();
        ASSERT_TRUE(turnUntil([this] { return page->mercView() && page->mercView()->bar(); }));
        // Two notices are counted: the one that asks for the result pop-up, and the one that shows
        // a 1511 answer has been handled. No pop-up needs to open for the tests to see it was
        // asked for.
        subs += GameDispatcher::addNotify(YLCommonEvent::MERC_SHOW_SHENGJI_TIP, runtime::Listener([this] { ++tipsShown; }));
        subs += GameDispatcher::addNotify(YLCommonEvent::MERC_XISHENG_CLEAR, runtime::Listener([this] { ++answers; }));
        own(1, AYLA, 1);
    }
    void TearDown() override {
        // The listeners hold this fixture, so they go first; a notice sent while the page is
        // disposed then finds none of them.
        subs.clear();
        page->dispose();
        page.reset();
        GrowthEnv::TearDown();
    }
    // A fresh choice of one fodder hero, the page shown, the clock at 0 of the request.
    void ready() {
        // Owned anew each time, since a case erases hero 10 as the server would.
        own(10, FEED);
        YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_SHENGJI_MAIN, {1});
        YLSelectManager::getInstance()->setSelectArr(I::MERC_SELECT_SHENGJI_SUB, {10});
        page->dataBuilder();
        TipsManager::hide();
        tipsShown = 0;
        now = 0;
    }
    void press() { tap(page->button()); }
    void advanceTo(double t) {
        // Time cannot go back. Targets are counted from the request, so going from 999 to 1000
        // steps the clock by 1.
        ASSERT_GE(t, now);
        step(t - now);
        now = t;
    }
    void answer(int32_t code) {
        auto m = std::make_shared<msg::SCMD1511>();
        m->a_result = code;
        // The message travels through the socket, so the wait ends when the notice count rises. It
        // compares with the count before sending because answers is never reset between cases.
        const int before = answers;
        session.peer().send(1511, m);
        ASSERT_TRUE(turnUntil([&] { return answers > before; }));
    }
    void details() {
        auto m = std::make_shared<msg::SCMD1519>();
        m->b_new_cfg = Socket::Int16(AYLA);
        m->c_old_lv = Socket::Int16(1);
        m->d_new_lv = Socket::Int16(2);
        // Emptied first, so that a value found below is the message just sent and not one left by
        // an earlier case.
        store().cmd1591.reset();
        session.peer().send(1519, m);
        ASSERT_TRUE(turnUntil([&] { return store().cmd1591 != nullptr; }));
    }
    std::string result() const {
        // The count is part of the text, so a pop-up asked for twice reads "tip x2" and fails the
        // comparison.
        if (tipsShown) return "tip x" + std::to_string(tipsShown);
        auto shown = TipsManager::showing();
        return shown.kind.empty() ? "" : shown.kind + ": " + shown.content.toString();
    }
    size_t sentBefore() {
        constexpr uint16_t kMarker = 106;
        session.socket().sendMessage(kMarker);
        EXPECT_TRUE(turnUntil([this] {
            const auto& got = session.peer().received();
            return !got.empty() && got.back().id == kMarker;
        }));
        size_t n = session.peer().received().size() - 1;
        // Cleared after counting, so each call reports only what was sent since the one before.
        session.peer().clearReceived();
        return n;
    }

    std::shared_ptr<YLShengJiView> page;
    runtime::Subscriptions subs;
    int tipsShown = 0;
    int answers = 0;
    double now = 0;
};

TEST_F(LevelUpRequest, TimingOfOneLevelUp) {
    struct Case {
        const char* name;
        double answerAt;   // the 1511 answer, from the request
        double detailsAt;  // 1519, from the answer (negative: before it)
        int32_t code;
        std::string shown;  // what the result is
    };
    const Case cases[] = {
        {"within a second", 500, -1, 0, "tip x1"},
        {"slow", 1800, -1, 0, "tip x1"},
        {"failure code", 400, kNever, 7, "WarnTip: failed 7 times"},
        {"details after the answer", 400, 1000, 0, "tip x1"},
        {"details after the last check", 400, 2000, 0, "tip x1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ready();
        press();
        // With kNever this comparison and the later ones on detailsAt are all false, since NaN
        // compares false with every number. The failure case therefore sends no details and takes
        // the plain path to the check at 1500.
        if (c.detailsAt < 0) details();
        if (c.answerAt > 1000) {  // the waiting clip from 1000 ms until the answer
            advanceTo(999);
            EXPECT_EQ(page->waitClip(), nullptr);
            advanceTo(1000);
            EXPECT_NE(page->waitClip(), nullptr);
        }
        advanceTo(c.answerAt);
        // Erased before the answer, yet the page must go on showing the hero until its own
        // refresh: one entry at 699 after the answer, none at 700.
        store().baseMercDic().erase(10);  // the server's lists take the fodder away
        answer(c.code);
        EXPECT_EQ(page->waitClip(), nullptr);
        // The effect on the card starts for any answer, the failure code included.
        EXPECT_NE(page->mercView()->oneShotEffect(), nullptr);
        advanceTo(c.answerAt + 699);
        // An answer at 500 puts this moment at 1199, past the 1000 at which the waiting clip would
        // have come up, so the answer must have cancelled it.
        EXPECT_EQ(page->waitClip(), nullptr) << "never once answered";
        EXPECT_EQ(page->subArr().size(), 1u);
        advanceTo(c.answerAt + 700);
        EXPECT_TRUE(page->subArr().empty());
        if (c.detailsAt >= 0 && c.detailsAt < 1500) {
            advanceTo(c.answerAt + c.detailsAt);
            details();
        }
        if (c.detailsAt >= 1500) {
            // With details due 2000 after the answer, the look at 1500 comes up empty and must not
            // give up: the page stays ready for them and shows the result on arrival, with no
            // further wait.
            advanceTo(c.answerAt + 1500);  // the check finds nothing yet
            EXPECT_EQ(result(), "");
            advanceTo(c.answerAt + c.detailsAt);
            details();  // shown as it arrives
        } else {
            // Even with the details long there, nothing may show a millisecond early. The failure
            // warning keeps to the same moment.
            advanceTo(c.answerAt + 1499);
            EXPECT_EQ(result(), "");
            advanceTo(c.answerAt + 1500);
        }
        EXPECT_EQ(result(), c.shown);
        // Long after the last timer, a repeated check or a late second pop-up would have changed
        // the text by now.
        advanceTo(c.answerAt + 5000);
        EXPECT_EQ(result(), c.shown) << "shown once";
    }
}

TEST_F(LevelUpRequest, OneRequestAtATime) {
    ready();
    press();
    press();  // still out: nothing more goes
    EXPECT_EQ(sentBefore(), 1u);
    EXPECT_TRUE(page->requestOut());
    answer(0);
    EXPECT_FALSE(page->requestOut());
    own(10, FEED);
    // The clock has not moved since the answer, so the refresh has not yet emptied the choice and
    // the same fodder can be sent again.
    press();
    EXPECT_EQ(sentBefore(), 1u);

    // The second request is still unanswered here, so it is leaving the page that clears it.
    page->onDeactive();  // leaving frees the button too
    page->addEvent();
    EXPECT_FALSE(page->requestOut());
}

TEST_F(LevelUpRequest, NothingRunsOnceThePageHasGone) {
    ready();
    press();
    advanceTo(500);
    // Put away with the request out, halfway to the waiting clip: neither the clip's timer nor the
    // messages that follow may touch the page.
    page->OnPutIntoPool();
    advanceTo(1000);
    EXPECT_EQ(page->waitClip(), nullptr);
    details();
    // This still returns, because the notice it waits for is counted by the fixture's own listener
    // and not by the page.
    answer(0);
    advanceTo(5000);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(page->mercView()->oneShotEffect(), nullptr);

    ready();  // back on screen, a request whose answer came before the page left
    page->OnGetFromPool();
    press();
    advanceTo(100);
    answer(0);
    advanceTo(200);
    // The answer at 100 has set the refresh for 800 and the result for 1600. Leaving at 200 must
    // cancel both, which the jump to 5000 would otherwise reveal.
    page->onDeactive();
    advanceTo(5000);
    EXPECT_EQ(result(), "");
}

}  // namespace
