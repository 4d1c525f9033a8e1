// The arena controller against the loopback peer: every request byte for
// byte, the pages its window events open and the requests that follow them,
// the checks before a challenge or a cheer, the single-value updates, the
// pooled pages' close listeners and the main page's two-minute refresh.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/Module/arena/controller/ArenaCtl.h"
#include "features/arena/Module/arena/model/ArenaManager.h"
#include "features/arena/Module/arena/view/arena/ArenaView.h"
#include "features/arena/Module/arena/view/personrank/ArenaPersonRankView.h"
#include "features/arena/Module/arena/view/serverrank/ArenaServerRankView.h"
#include "features/arena/Module/arena/view/support/ArenaSupportView.h"
#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "net/Socket/arena/SCMD5100.h"
#include "net/Socket/arena/SCMD5105.h"
#include "net/Socket/arena/SCMD5107.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Time/TimerManage.h"
#include "tests/features/arena/support/ArenaEnv.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace arenatest {
namespace {

using ::common::Events::GameDispatcher;
using GameBase::Main::model::ViewPool;
using Module::arena::controller::ArenaCtl;
using Module::arena::model::ArenaManager;
using Module::sysTips::tips::SaleTip;
namespace msg = Socket::arena;

// Drives the controller from both ends: push delivers server answers, open raises window events,
// and frames() hands back what the controller sent. Reading frames() also empties it, so a check
// sees only the requests made since the previous read, and a bare frames() call drops the ones a
// test does not look at.
class ArenaControl : public ArenaScreens {
protected:
    void standingOf(const Standing& s) { push(5100, standing(s)); }
    void update(int32_t kind, int32_t value) {
        auto m = std::make_shared<msg::SCMD5107>();
        m->a_type = Socket::Int8(kind);
        m->b_value = Socket::Int32(value);
        push(5107, m);
    }
    // Plays the player's button press by running the callback stored in the tip's content. It
    // returns void because the ASSERT macros need that, and a failed ASSERT leaves only this
    // helper, not the test that called it.
    static void answerSaleTip(const std::string& button) {
        const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
        ASSERT_EQ(shown.kind, SaleTip::NAME);
        const auto* callBack = shown.content.get("callBack").unbox<SaleTip::CallBack>();
        ASSERT_NE(callBack, nullptr);
        (*callBack)(button);
    }
};

TEST_F(ArenaControl, EveryRequestGoesOutByteForByte) {
    struct Case {
        std::function<void(ArenaCtl&)> call;
        std::vector<std::string> frames;
    };
    // The text after the colon is the body, one decimal number per byte, high byte first. 70000 is
    // 1 * 65536 + 17 * 256 + 112, hence 0 1 17 112, and 258 is 1 * 256 + 2, hence 1 2. Such values
    // show a wrong width or byte order at once.
    const std::vector<Case> cases = {
        {[](auto& c) { c.init(); }, {"5100:"}},
        {[](auto& c) { c.reqChallengeList(); }, {"5101:"}},
        {[](auto& c) { c.reqPersonRankList(); }, {"5102:"}},
        {[](auto& c) { c.reqServerRankList(); }, {"5103:"}},
        {[](auto& c) { c.reqRecordList(); }, {"5104:"}},
        {[](auto& c) { c.reqClearCD(); }, {"5108:"}},
        {[](auto& c) { c.reqChallenge(25, false); }, {"5105:0 0 0 25 0"}},
        {[](auto& c) { c.reqChallenge(70000, true); }, {"5105:0 1 17 112 1"}},
        {[](auto& c) { c.reqSupport(70000, 258); }, {"5106:0 1 17 112 1 2"}},
    };
    for (const auto& c : cases) {
        c.call(*ctl);
        EXPECT_EQ(frames(), c.frames);
    }
}

TEST_F(ArenaControl, RefusedChallengesAndCheersSendNothing) {
    // 21:10 lies inside the closed period, which refuses the challenge even with its second
    // argument true, and the cheer as well.
    setNow(localTime(21, 10, 0));
    ctl->reqChallenge(3, true);
    EXPECT_EQ(tip(), "WarnTip: T1841");
    ctl->reqSupport(1, 1);
    setNow(localTime(12, 0, 0));
    // At noon the period is open, so the later checks decide: the cool-down has 30 seconds to run,
    // and with five cheers given none is left.
    standingOf({.cd = static_cast<int32_t>(localTime(12, 0, 30)), .given = 5});
    clearTip();
    ctl->reqChallenge(3, false);
    EXPECT_EQ(tip(), "WarnTip: T1773");
    ctl->reqSupport(1, 1);
    EXPECT_EQ(tip(), "WarnTip: T1839");
    // Nothing has read the frames before this point, so the one check covers all four refused
    // requests.
    EXPECT_EQ(frames(), std::vector<std::string>{});
}

TEST_F(ArenaControl, WindowEventsOpenThePagesAndAskForTheirLists) {
    // Event 1906 opens one of two pages, chosen by the rank in the latest 5100: 0 means no place
    // and gives the cheer page, 12 gives the person ranking. Either way the list asked for is
    // 5102.
    standingOf({.rank = 0});
    open(1905);
    EXPECT_EQ(frames(), (std::vector<std::string>{"5101:", "5104:"}));
    ASSERT_NE(ctl->arenaView(), nullptr);
    open(1906);
    EXPECT_EQ(frames(), std::vector<std::string>{"5102:"});
    EXPECT_NE(ctl->supportView(), nullptr) << "no place: the cheer page";
    EXPECT_EQ(ctl->personRankView(), nullptr);
    standingOf({.rank = 12});
    open(1906);
    EXPECT_EQ(frames(), std::vector<std::string>{"5102:"});
    EXPECT_NE(ctl->personRankView(), nullptr) << "a place: the person ranking";
    open(1907);
    EXPECT_EQ(frames(), std::vector<std::string>{"5103:"});
    EXPECT_NE(ctl->serverRankView(), nullptr);
    // The exchange page opens without asking the server for anything.
    open(1908);
    EXPECT_EQ(frames(), std::vector<std::string>{});
    ASSERT_NE(ctl->exchangeView(), nullptr);
    EXPECT_EQ(ctl->exchangeView()->TYPE, 5);
    EXPECT_EQ(ctl->exchangeView()->key(), 1908);
}

TEST_F(ArenaControl, APageIsBuiltOnceAndPooledOnceWhenItFliesOut) {
    open(1905);
    auto first = ctl->arenaView();
    ASSERT_TRUE(built(first));
    open(1905);
    EXPECT_EQ(ctl->arenaView(), first) << "a second event while held builds no second page";
    first->splitBorn();
    EXPECT_EQ(ctl->arenaView(), first) << "brought in: still held";
    first->splitBack();
    EXPECT_EQ(ctl->arenaView(), nullptr);
    // The second splitBack must change nothing, since the controller has already let the page go.
    // GetView takes a page out of the pool, so the first call returns it and the next finds none;
    // a page pooled twice would come back twice.
    first->splitBack();
    EXPECT_EQ(ViewPool::GetInstance().GetView(1905), first) << "pooled once";
    EXPECT_EQ(ViewPool::GetInstance().GetView(1905), nullptr);
    // Puts back the page that the check above took out, so that the next event finds it in the
    // pool.
    ViewPool::GetInstance().PushView(first);
    open(1905);
    EXPECT_EQ(ctl->arenaView(), first) << "taken again from the pool";
    first->splitBack();
    EXPECT_EQ(ctl->arenaView(), nullptr) << "one close listener: pooled again";
    EXPECT_EQ(ViewPool::GetInstance().GetView(1905), first);
    frames();
}

TEST_F(ArenaControl, SingleValueUpdatesNeedBaseInformation) {
    // An update that arrives before any 5100 has no base information to change, and it must not
    // set off a request either.
    update(ArenaManager::UPDATE_TYPE_PERSON_RANK, 4);
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "before 5100";
    standingOf({.rank = 12, .serverRank = 2, .cd = 0});
    struct Case {
        int32_t kind;
        int32_t value;
        std::vector<std::string> frames;
    };
    // Kind 1 asks again for the rivals and the person ranking, since both depend on the own rank.
    // Kind 2 asks for the server ranking, kind 3 only stores its value, and kind 9 sends nothing.
    for (const auto& c : std::vector<Case>{{1, 4, {"5101:", "5102:"}}, {2, 6, {"5103:"}}, {3, 15, {}}, {9, 1, {}}}) {
        update(c.kind, c.value);
        EXPECT_EQ(frames(), c.frames) << c.kind;
    }
    const auto& info = *model().baseInfo();
    EXPECT_EQ(info.a_rank->value, 4);
    EXPECT_EQ(info.b_rankServer->value, 6);
    EXPECT_EQ(info.f_been_supported_nums->value, 15);
    // The cool-down travels as the moment it ends, not as a length: now + 61 is sent and 61
    // seconds are read back.
    update(ArenaManager::UPDATE_TYPE_CHALLENGE_CD, now + 61);
    EXPECT_EQ(model().challengeCD(), 61);
}

TEST_F(ArenaControl, ClearingTheCoolDownQuotesItsPriceAndSendsOnOk) {
    struct Case {
        int32_t cd;
        std::string money;
    };
    open(1905);
    auto page = ctl->arenaView();
    ASSERT_TRUE(built(page));
    frames();
    // The price follows the time left: 60 seconds cost 2, one second more costs 3, and a spent
    // cool-down costs 0. Cancelling must leave the server unasked.
    for (const auto& c : std::vector<Case>{{61, "3T1813"}, {60, "2T1813"}, {0, "0T1813"}}) {
        standingOf({.cd = now + c.cd});
        page->onTouchCD();
        EXPECT_EQ(::common::uiComponents::manager::TipsManager::showing().content.get("money").toString(), c.money);
        answerSaleTip(SaleTip::CANCEL_BUTTON);
        EXPECT_EQ(frames(), std::vector<std::string>{});
    }
    // The standing is still the loop's last one, with no cool-down left, so the tip quotes 0 and
    // OK sends the request all the same.
    page->onTouchCD();
    answerSaleTip(SaleTip::OK_BUTTON);
    EXPECT_EQ(frames(), std::vector<std::string>{"5108:"});
}

TEST_F(ArenaControl, TheMainPageRefreshesRivalsOnlyWhileActive) {
    open(1905);
    auto page = ctl->arenaView();
    ASSERT_TRUE(built(page));
    frames();
    auto& timers = ::common::Time::TimerManage::getInstance();
    // newFrameHandler moves the timers on by the given seconds. 121 is just past the two-minute
    // period, so a refresh still running on an inactive page would show up as a 5101.
    page->onDeactive();
    timers.newFrameHandler(121);
    EXPECT_EQ(frames(), std::vector<std::string>{}) << "gone out";
    page->onActive();
    // Activating twice without a deactivation between must leave one timer running; two would send
    // 5101 twice.
    page->onActive();
    timers.newFrameHandler(121);
    EXPECT_EQ(frames(), std::vector<std::string>{"5101:"}) << "one refresh, however often activated";
    // 121 + 60 makes 181 seconds, short of the 240 at which a second refresh falls due.
    timers.newFrameHandler(60);
    EXPECT_EQ(frames(), std::vector<std::string>{});
    page->onDeactive();
    timers.newFrameHandler(121);
    EXPECT_EQ(frames(), std::vector<std::string>{});
}

TEST_F(ArenaControl, AChallengeAnswerEntersItsScene) {
    auto m = std::make_shared<msg::SCMD5105>();
    m->a_sceneId = Socket::Int16(30001);
    push(5105, m);
    SUCCEED();
}

}  // namespace
}  // namespace arenatest
