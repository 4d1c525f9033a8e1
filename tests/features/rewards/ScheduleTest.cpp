// The day's activity schedule: the slots of a table of replies, the day window
// in the pinned zone (23- and 25-hour days), when a request goes out, and the
// page's date line and rows on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "display/text/TextField.h"
#include "features/rewards/Module/dailyActivity/controller/DailyActivityCtl.h"
#include "features/rewards/Module/dailyActivity/model/DailyActivityManager.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityItem.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityList.h"
#include "features/rewards/Module/dailyActivity/view/DailyActivityView.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/rewards/support/ScheduleEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/common/uiComponents/LMList/LMSprite.h"

namespace rewardstest {
namespace {

using Module::dailyActivity::controller::DailyActivityCtl;
using Module::dailyActivity::model::DailyActivityManager;
using Module::dailyActivity::view::DailyActivityItem;
using Strings = std::vector<std::string>;

// Time is fixed at eight in the morning of 10 June 2026, and everything is measured from that
// day's start. The controller works out the day window and sends 4211, the reply is cut into slots
// held by the manager, and the page draws a row for each slot. The tests play the server and move
// the clock.
class Schedule : public ScheduleEnv {
protected:
    void SetUp() override {
        ScheduleEnv::SetUp();
        if (!ready()) return;
        // All later times are built from this instant, the local start of the day in seconds.
        day = localInstant(2026, 6, 10);
        // The clock is set before the controller is fetched, so nothing it works out can use
        // another date.
        clockAt(day + 8 * 3600);
        ctrl = DailyActivityCtl::instance();
        mSubs += DailyActivityManager::instance()->addEventListener(DailyActivityManager::EVENT_DAILY_LIST_CHANGE,
                                                                    runtime::Listener([this] { ++changes; }));
        // Empties the sent frames, so each test counts from its own first request.
        frames();
    }
    void TearDown() override {
        // The listener captures the fixture, so it goes first, before the disposal below could
        // raise another event. The controller is null if SetUp stopped early.
        mSubs.clear();
        if (ctrl) ctrl->disposeViewResource();
        ctrl.reset();
        ScheduleEnv::TearDown();
    }
    // Fractions of an hour are cut to whole seconds: h(10.5) is the day's start plus 37800.
    int64_t h(double hours) const { return day + static_cast<int64_t>(hours * 3600); }
    // The slots as "begin-end:ids", times in seconds after the day's start.
    Strings slots() const {
        Strings out;
        const auto& all = DailyActivityManager::instance()->itemVoArr();
        // A list that was never filled is kept apart from one that is filled but has no slots. The
        // two must not compare equal.
        if (!all) return {"<none>"};
        for (const auto& s : *all) {
            std::string ids;
            for (int32_t id : s->idList) ids += (ids.empty() ? "" : ",") + std::to_string(id);
            out.push_back(std::to_string(s->beginTime - day) + "-" + std::to_string(s->endTime - day) + ":" + ids);
        }
        return out;
    }

    int64_t day = 0;
    int changes = 0;
    std::shared_ptr<DailyActivityCtl> ctrl;
    runtime::Subscriptions mSubs;
};

// Gives the text of an offset as slots() prints it, so at(10) is "36000".
std::string at(double hours) { return std::to_string(static_cast<int64_t>(hours * 3600)); }

TEST_F(Schedule, RepliesBecomeTheSlotsOfTheDay) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int32_t, double, double>> windows;  // hours after the day's start
        Strings slots;
    };
    // The day ends on its last second, 23:59:59, and not on the next midnight, so a window that
    // runs into tomorrow is cut at 86399.
    const std::string end = "86399";
    // Every begin and end of a known activity cuts the day, and each piece lists the activities
    // running through it. Windows 10-12 and 11-13 are cut at 11 and 12 and give 1, then 1,2, then
    // 2. A zero-length window cuts but appears in no slot. Ids missing from the schedule are
    // dropped before the cutting, or id 99 would split 10-12 at 10:30. An activity sent twice is
    // named once per slot.
    const std::vector<Case> cases = {
        {"one window", {{1, 10, 12}}, {at(10) + "-" + at(12) + ":1"}},
        {"overlapping",
         {{1, 10, 12}, {2, 11, 13}},
         {at(10) + "-" + at(11) + ":1", at(11) + "-" + at(12) + ":1,2", at(12) + "-" + at(13) + ":2"}},
        {"touching", {{1, 10, 11}, {2, 11, 12}}, {at(10) + "-" + at(11) + ":1", at(11) + "-" + at(12) + ":2"}},
        {"identical", {{2, 10, 12}, {1, 10, 12}}, {at(10) + "-" + at(12) + ":2,1"}},
        {"nested",
         {{1, 9, 15}, {2, 10, 12}},
         {at(9) + "-" + at(10) + ":1", at(10) + "-" + at(12) + ":1,2", at(12) + "-" + at(15) + ":1"}},
        {"zero length inside",
         {{1, 10, 12}, {2, 11, 11}},
         {at(10) + "-" + at(11) + ":1", at(11) + "-" + at(12) + ":1"}},
        {"three in a chain",
         {{1, 10, 14}, {2, 12, 16}, {3, 13, 15}},
         {at(10) + "-" + at(12) + ":1", at(12) + "-" + at(13) + ":1,2", at(13) + "-" + at(14) + ":1,2,3",
          at(14) + "-" + at(15) + ":2,3", at(15) + "-" + at(16) + ":2"}},
        {"yesterday to tomorrow", {{1, -5, 30}}, {"0-" + end + ":1"}},
        {"ends at the day's start, begins at its end", {{1, -5, 0}, {2, 86399.0 / 3600, 30}}, {}},
        {"not in the schedule", {{1, 10, 12}, {4, 11, 13}, {99, 10.5, 11.5}}, {at(10) + "-" + at(12) + ":1"}},
        {"one activity twice",
         {{1, 10, 12}, {1, 11, 13}},
         {at(10) + "-" + at(11) + ":1", at(11) + "-" + at(12) + ":1", at(12) + "-" + at(13) + ":1"}},
    };
    // This call sets the day window to which the replies are clipped, so it has to come before the
    // first reply.
    ctrl->reqActivityList(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::tuple<int32_t, int64_t, int64_t>> list;
        for (const auto& [id, b, e] : c.windows) list.emplace_back(id, h(b), h(e));
        changes = 0;
        ASSERT_TRUE(serverSendsBytes(4211, windows(list).bytes));
        EXPECT_EQ(slots(), c.slots);
        EXPECT_EQ(changes, 1);
    }
    changes = 0;
    ASSERT_TRUE(serverSendsBytes(4211, {}));
    EXPECT_EQ(changes, 0) << "a reply without a list changes nothing";
    // The three slots are those of the last case, still in place after the reply without a list.
    EXPECT_EQ(slots().size(), 3u);
}

TEST_F(Schedule, TheDayWindowFollowsTheCalendarDate) {
    // A central European zone rule: one hour ahead of UTC, with summer time from the last Sunday
    // of March to the last Sunday of October.
    zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        int month, day;
        int64_t length;
    };
    // In 2026 the clocks change on 29 March and 25 October. Those days last 23 and 25 hours, so
    // their windows are 82799 and 89999 seconds long. Adding a fixed 86399 to the start would miss
    // the end by an hour.
    for (const auto& c : std::vector<Case>{{6, 10, 86399}, {3, 29, 23 * 3600 - 1}, {10, 25, 25 * 3600 - 1}}) {
        SCOPED_TRACE(c.month * 100 + c.day);
        // Noon is used so that the start has to come from the calendar. On 29 March noon is only
        // 11 hours after midnight, and subtracting 12 would land on the day before.
        clockAt(localInstant(2026, c.month, c.day, 12));
        ctrl->reqActivityList(false);
        EXPECT_EQ(ctrl->day_begin_time, localInstant(2026, c.month, c.day));
        EXPECT_EQ(ctrl->day_end_time - ctrl->day_begin_time, c.length);
    }
}

TEST_F(Schedule, ANewRequestGoesOutOnAnotherDate) {
    ctrl->reqActivityList(true);
    EXPECT_EQ(frames(), Strings{"4211:"}) << "the first request";
    // 23.9 hours is 23:54, still the same date almost sixteen hours after the first request.
    clockAt(h(23.9));
    ctrl->reqActivityList(true);
    EXPECT_TRUE(frames().empty()) << "the same date";
    ctrl->reqActivityList(false);
    EXPECT_EQ(frames(), Strings{"4211:"}) << "asked without the date test";
    // Only the month differs from the first request, so a comparison of the day number alone would
    // send nothing.
    clockAt(localInstant(2026, 7, 10, 8));
    ctrl->reqActivityList(true);
    EXPECT_EQ(frames(), Strings{"4211:"}) << "the same day of the next month is another date";
    EXPECT_EQ(ctrl->day_begin_time, localInstant(2026, 7, 10));
}

TEST_F(Schedule, ThePageShowsTheDateAndTheRowsInTheirStates) {
    ::common::Events::GameDispatcher::sendNotify("evt_show_ui_362");
    EXPECT_EQ(frames(), Strings{"4211:"}) << "opening asks";
    auto page = ctrl->m_view();
    ASSERT_TRUE(page);
    // The skin arrives over several turns of the loop, and engine time has to be moved along with
    // them.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(0.05);
        return page->skin() != nullptr;
    }));
    EXPECT_FALSE(page->list()->DataProvider()) << "no slots before the first reply";
    page->onActive();
    EXPECT_EQ(textOf(page->skin().get(), "_N_label_time"), "6/10 Wed");
    // The list covers three things at once: three activities with the same window share one row, a
    // two-second window around eight o'clock has just ended, and a window that runs past midnight
    // is cut to 23:59.
    ASSERT_TRUE(serverSendsBytes(4211, windows({{1, h(9) + 300, h(10.5)},
                                                {2, h(9) + 300, h(10.5)},
                                                {3, h(9) + 300, h(10.5)},
                                                {1, h(8) - 1, h(8) + 1},
                                                {3, h(12), h(30)}})
                                           .bytes));
    ASSERT_TRUE(page->list()->DataProvider());
    struct Row {
        std::string time, names;
        DailyActivityItem::State state;
        uint32_t color;
    };
    using State = DailyActivityItem::State;
    // The clock stands at 8:00:00 and the first window ends at 8:00:01. A row counts as over from
    // one second before its end, so it is already grey. The times are cut to the minute, which
    // turns 7:59:59 into 07:59.
    const std::vector<Row> rows = {{"07:59~08:00", "Boss", State::Over, 0x999999},
                                   {"09:05~10:30", "Boss，Arena，Tower", State::ToCome, 0xFFFFFF},
                                   {"12:00~23:59", "Tower", State::ToCome, 0xFFFFFF}};
    // The cells are collected anew at each call, because filling the list again may change them.
    // The cast skips children that are not rows.
    auto cells = [&] {
        std::vector<DailyActivityItem*> out;
        for (int32_t i = 0; i < page->list()->spItemsContainer()->numChildren(); ++i)
            if (auto* cell = dynamic_cast<DailyActivityItem*>(page->list()->spItemsContainer()->getChildAt(i)))
                out.push_back(cell);
        return out;
    };
    // Waits until there are three rows and each has its skin, since the labels and the background
    // are found inside it.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(0.1);
        auto all = cells();
        if (all.size() < rows.size()) return false;
        for (auto* c : all)
            if (!c->skin()) return false;
        return true;
    }));
    auto all = cells();
    // The order of the children in the container is not relied on, so the rows are sorted by begin
    // time to line up with the table above.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->vo()->beginTime < b->vo()->beginTime; });
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(all[i]->skin().get(), "_N_label_time"), rows[i].time);
        EXPECT_EQ(textOf(all[i]->skin().get(), "_N_label_content"), rows[i].names);
        EXPECT_EQ(all[i]->state(), rows[i].state);
        auto* field =
            dynamic_cast<engine::text::TextField*>(testsupport::namedIn(all[i]->skin().get(), "_N_label_time"));
        EXPECT_EQ(field->color(), rows[i].color);
    }
    auto* bg =
        dynamic_cast<::common::uiComponents::Canvas*>(testsupport::namedIn(all[1]->skin().get(), "_N_canvas_timebg"));
    // The middle row is still to come and has the style Canvas79. The same row must change to
    // Canvas109 once it is running, which the end of this test checks.
    EXPECT_EQ(bg->currentStyle().name, "Canvas79");

    // The row states move only when the list is filled again: a notice change does it.
    clockAt(h(9) + 300);
    ::common::Events::GameDispatcher::sendNotify(Module::Welfare::controller::WelfareEvent::WELFARE_GG_CHANGE);
    EXPECT_TRUE(frames().empty()) << "the same date asks nothing";
    // The clock now stands exactly on the begin of the 9:05 row, and the first second already
    // counts as running. The row is found by its begin time, and cells without a skin are passed
    // over until they are built.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        engine().advanceTime(0.1);
        for (auto* c : cells())
            if (c->skin() && c->vo()->beginTime == h(9) + 300) return c->state() == State::Running;
        return false;
    }));
    for (auto* c : cells()) {
        if (c->vo()->beginTime == h(9) + 300) {
            EXPECT_EQ(
                dynamic_cast<::common::uiComponents::Canvas*>(testsupport::namedIn(c->skin().get(), "_N_canvas_timebg"))
                    ->currentStyle()
                    .name,
                "Canvas109");
        }
    }
}

// The state depends on nothing but the slot and the given time, so the edges can be checked
// without a page. For 1000 to 1010 the row is running from 1000 to 1008 and over from 1009, one
// second before the end.
TEST_F(Schedule, RowStatesAtTheirEdges) {
    Module::dailyActivity::model::DailyItemVo slot{1000, 1010, {1}};
    using State = DailyActivityItem::State;
    struct Case {
        int64_t now;
        State state;
    };
    for (const auto& c : std::vector<Case>{{999, State::ToCome},
                                           {1000, State::Running},
                                           {1008, State::Running},
                                           {1009, State::Over},
                                           {1010, State::Over}}) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(DailyActivityItem::stateAt(slot, c.now), c.state);
    }
}

}  // namespace
}  // namespace rewardstest
