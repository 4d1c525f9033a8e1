// The tour's stops as the program registers them (the main screen's, then each
// feature module's, a module of a feature the build does not have among them)
// and what `--visit` accepts and refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/BootServices.h"
#include "app/HeadlessVisit.h"
#include "core/Config/LanguageConfig.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "mainscreen/Tour/VisitWalk.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/ScopedTexts.h"

using engine::display::DisplayObject;

// A feature module as a feature's own file writes it, registering one stop.
VELMORA_FEATURE_MODULE(tourprobe) {
    tour::VisitStops::add({.name = "probe",
                           .via = "home",
                           .button = [](DisplayObject&) -> DisplayObject* { return nullptr; },
                           .reached = [] { return false; }});
    // A page from the home page, one of its tabs, a pop-up over that tab, and a
    // page for a new role only: walks take them.
    auto none = [](DisplayObject&) -> DisplayObject* { return nullptr; };
    auto never = [] { return false; };
    tour::VisitStops::add(
        {.name = "probehall", .via = "home", .button = none, .reached = never, .walk = tour::Walk::Opens});
    tour::VisitStops::add(
        {.name = "probetab", .button = none, .reached = never, .walk = tour::Walk::Stays, .page = "probehall"});
    tour::VisitStops::add(
        {.name = "probepop", .via = "probetab", .button = none, .reached = never, .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "probenew",
                           .via = "home",
                           .button = none,
                           .reached = never,
                           .accounts = tour::NEW_ROLE,
                           .walk = tour::Walk::Opens});
}

namespace {

std::vector<std::string> registeredNames() {
    std::vector<std::string> names;
    for (const tour::VisitStop& stop : tour::VisitStops::all()) names.push_back(stop.name);
    return names;
}

size_t place(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

class TourStopsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app::installMainScreenSteps();
        velmora::features::install_tourprobe();
    }
};

TEST_F(TourStopsTest, TheRunCommandsToursAreKnown) {
    const std::vector<std::string> tours = {"equip,compose,levelup,home", "copy,copyflags,copyinfo,copyrun,keymaze",
                                            "vip,vipbuy,vipmember", "picker,pick,home", "bonds,details"};
    for (const std::string& list : tours) {
        std::vector<std::string> stops;
        EXPECT_EQ(app::HeadlessVisit::parse(list, stops), "") << list;
        EXPECT_FALSE(stops.empty()) << list;
    }
}

TEST_F(TourStopsTest, StopsKeepTheOrderTheyWereRegisteredIn) {
    const std::vector<std::string> names = registeredNames();
    // The main screen's own, before any feature's.
    const std::vector<std::string> mainScreen = {"home", "vip", "vipbuy", "vipmember"};
    ASSERT_GE(names.size(), mainScreen.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + mainScreen.size()), mainScreen);
    // The features' in the order of the feature list, each feature's in its own order.
    const std::vector<std::string> features = {"copy",    "copyflags", "copyinfo", "copyrun", "keymaze", "equip",
                                               "compose", "bonds",     "details",  "picker",  "pick",    "levelup"};
    for (size_t i = 1; i < features.size(); ++i)
        EXPECT_LT(place(names, features[i - 1]), place(names, features[i])) << features[i - 1] << ", " << features[i];
    EXPECT_LT(place(names, features.back()), place(names, "probe"));
    // The list `--help` and refusals print: one line, in the same order.
    std::string line;
    for (const std::string& name : names) line += (line.empty() ? "" : ", ") + name;
    EXPECT_EQ(app::HeadlessVisit::stopNames(), line);
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(TourStopsTest, AStopFromAFeatureModuleIsListedAndVisited) {
    EXPECT_NE(app::HeadlessVisit::stopNames().find(", probe"), std::string::npos);
    std::vector<std::string> stops;
    EXPECT_EQ(app::HeadlessVisit::parse("home,probe", stops), "");
    EXPECT_EQ(stops, (std::vector<std::string>{"home", "probe"}));
}

TEST_F(TourStopsTest, AnUnknownStopIsRefusedNamingTheKnownOnes) {
    const std::string known = app::HeadlessVisit::stopNames();
    struct Case {
        std::string list, error;
    };
    const std::vector<Case> cases = {
        {"home,nowhere", "--visit: no stop \"nowhere\" (stops: " + known + ")"},
        {"Home", "--visit: no stop \"Home\" (stops: " + known + ")"},
        {"home,,vip", "--visit: no stop \"\" (stops: " + known + ")"},
        {"", "--visit needs at least one stop (" + known + ")"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> stops;
        EXPECT_EQ(app::HeadlessVisit::parse(c.list, stops), c.error) << c.list;
    }
}

// A walk may be followed by stops (a long walk ending at home, say), never preceded,
// and a run takes one walk.
TEST_F(TourStopsTest, StopsAfterAWalkFollowItsSteps) {
    struct Case {
        std::vector<std::string> lists;
        std::string error;
        std::vector<std::string> stops;
    };
    const std::vector<Case> cases = {
        {{"walk:7:40", "home"}, "", {"home"}},
        {{"walk:7:40", "vip,back", "home"}, "", {"vip", "back", "home"}},
        {{"home", "walk:7:40"}, "--visit: a walk (walk:7:40) comes before the stops of its run", {"home"}},
        {{"walk:7:40", "walk:8:40"}, "--visit: a walk (walk:8:40) is the only walk of its run", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> stops;
        std::optional<tour::VisitWalk::Plan> walk;
        std::string error;
        for (const std::string& list : c.lists)
            if (error.empty()) error = app::HeadlessVisit::parse(list, stops, &walk);
        EXPECT_EQ(error, c.error) << c.lists.back();
        EXPECT_EQ(stops, c.stops) << c.lists.back();
    }
    std::vector<std::string> stops{"probe"};
    app::HeadlessVisit alone({}, tour::VisitWalk::Plan{7, 5, false});
    app::HeadlessVisit thenProbe(stops, tour::VisitWalk::Plan{7, 5, false});
    EXPECT_EQ(alone.begin(false), "");
    EXPECT_EQ(thenProbe.begin(false), "");
    EXPECT_EQ(thenProbe.planned(), alone.planned() + 1);
}

TEST_F(TourStopsTest, ModulesRunAgainAddNoSecondStop) {
    const std::vector<std::string> before = registeredNames();
    app::installMainScreenSteps();
    velmora::features::install_tourprobe();
    EXPECT_EQ(registeredNames(), before);
}

TEST_F(TourStopsTest, AStopThatCouldNeverBeTappedOrReachedIsNotAdded) {
    const size_t before = tour::VisitStops::all().size();
    tour::VisitStops::add({.name = "nobutton", .reached = [] { return true; }});
    tour::VisitStops::add({.name = "noreached", .button = [](DisplayObject& root) { return &root; }});
    tour::VisitStops::add({.button = [](DisplayObject& root) { return &root; }, .reached = [] { return true; }});
    EXPECT_EQ(tour::VisitStops::all().size(), before);
    EXPECT_EQ(tour::VisitStops::named("nobutton"), nullptr);
    EXPECT_EQ(tour::VisitStops::named("noreached"), nullptr);
}

TEST_F(TourStopsTest, AWalkIsReadFromItsSeedAndSteps) {
    struct Case {
        std::string text;
        bool walk;
        uint64_t seed;
        int32_t steps;
        bool error;
        bool anywhere = false;
    };
    const std::vector<Case> cases = {
        {"walk:7:40", true, 7, 40, false},
        {"walk:18446744073709551615:1000", true, UINT64_MAX, 1000, false},
        {"walk:7:40:any", true, 7, 40, false, true},
        {"home", false, 0, 0, false},
        {"walk:7", false, 0, 0, true},
        {"walk:7:0", false, 0, 0, true},
        {"walk:7:1001", false, 0, 0, true},
        {"walk:-1:5", false, 0, 0, true},
        {"walk:x:5", false, 0, 0, true},
        {"walk:18446744073709551616:5", false, 0, 0, true},
        {"walk:7:40,home", false, 0, 0, true},
        {"walk:7:any", false, 0, 0, true},
        {"walk:7:40:all", false, 0, 0, true},
        {"walk:7:40:any:any", false, 0, 0, true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto plan = tour::VisitWalk::read(c.text, error);
        EXPECT_EQ(plan.has_value(), c.walk) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text << ": " << error;
        if (plan) {
            EXPECT_EQ(plan->seed, c.seed) << c.text;
            EXPECT_EQ(plan->steps, c.steps) << c.text;
            EXPECT_EQ(plan->anywhere, c.anywhere) << c.text;
        }
    }
}

TEST_F(TourStopsTest, AWalkOfAnyStopTakesStopsOutOfReachWhoseWaySuitsTheRole) {
    std::set<std::string> routed;
    for (uint8_t account : {tour::SAMPLE_ROLE, tour::NEW_ROLE}) {
        for (uint64_t seed = 0; seed < 20; ++seed) {
            const std::vector<std::string> walk = tour::VisitWalk::stops({seed, 40, true}, account);
            EXPECT_EQ(walk, tour::VisitWalk::stops({seed, 40, true}, account)) << seed;
            EXPECT_EQ(walk.size(), 40u) << seed;
            ASSERT_FALSE(walk.empty());
            EXPECT_NE(walk.front(), "back") << "back from the bare home page, seed " << seed;
            std::string here = "home";
            for (const std::string& name : walk) {
                const tour::VisitStop* stop = tour::VisitStops::named(name);
                ASSERT_NE(stop, nullptr) << name;
                for (const tour::VisitStop* on : tour::wayTo(*stop, [](const tour::VisitStop&) { return false; }))
                    EXPECT_TRUE(on->accounts & account) << name << " goes through " << on->name;
                if (name != "back" && !stop->via.empty() && stop->via != here) routed.insert(name);
                if (name != "back") here = name;
            }
        }
    }
    EXPECT_GT(routed.size(), 10u) << "stops whose way the run walks";
}

TEST_F(TourStopsTest, AWalkIsAVisitOfItsOwn) {
    std::vector<std::string> stops;
    std::optional<tour::VisitWalk::Plan> walk;
    EXPECT_EQ(app::HeadlessVisit::parse("walk:3:12", stops, &walk), "");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->seed, 3u);
    EXPECT_TRUE(stops.empty());
    // Stops may follow a walk (StopsAfterAWalkFollowItsSteps), not come before it.
    EXPECT_EQ(app::HeadlessVisit::parse("home", stops, &walk), "");
    EXPECT_EQ(stops, std::vector<std::string>{"home"});
    stops.clear();
    walk.reset();
    EXPECT_EQ(app::HeadlessVisit::parse("home", stops, &walk), "");
    EXPECT_NE(app::HeadlessVisit::parse("walk:3:12", stops, &walk), "");
    EXPECT_NE(app::HeadlessVisit::parse("walk:3:x", stops, &walk), "");
}

// Each step of a walk is a stop a player could take where the walk stands: one
// over the screen of its `via`, a tab of the page shown, a key anywhere, or
// `back` over anything the walk opened; only stops of the run's role.
TEST_F(TourStopsTest, AWalkTakesOnlyStopsThatCanBeTakenWhereItStands) {
    using tour::VisitStop;
    using tour::VisitStops;
    auto pageOf = [](std::string name) {
        for (const VisitStop* stop = VisitStops::named(name); stop && stop->walk == tour::Walk::Stays;
             stop = VisitStops::named(name))
            name = stop->via.empty() ? stop->page : stop->via;
        return name;
    };
    std::set<std::string> taken;
    for (uint8_t account : {tour::SAMPLE_ROLE, tour::NEW_ROLE}) {
        for (uint64_t seed = 0; seed < 60; ++seed) {
            const std::vector<std::string> walk = tour::VisitWalk::stops({seed, 40}, account);
            EXPECT_EQ(walk, tour::VisitWalk::stops({seed, 40}, account)) << "the same seed, another walk: " << seed;
            EXPECT_EQ(walk.size(), 40u) << seed;
            std::vector<std::string> open = {"home"};
            for (const std::string& name : walk) {
                taken.insert(name);
                const VisitStop* stop = VisitStops::named(name);
                ASSERT_NE(stop, nullptr) << name;
                if (name == "back") {
                    ASSERT_GT(open.size(), 1u) << "back on the home page, seed " << seed;
                    open.pop_back();
                    continue;
                }
                EXPECT_NE(stop->walk, tour::Walk::No) << name;
                EXPECT_TRUE(stop->accounts & account) << name << " is not for this role";
                if (!stop->via.empty()) {
                    EXPECT_EQ(stop->via, open.back()) << name << ", seed " << seed;
                } else if (!stop->page.empty()) {
                    EXPECT_EQ(stop->page, pageOf(open.back())) << name << ", seed " << seed;
                } else {
                    continue;  // anywhere, and the screen stays
                }
                if (stop->walk == tour::Walk::Stays)
                    open.back() = name;
                else
                    open.push_back(name);
            }
        }
        EXPECT_NE(tour::VisitWalk::stops({1, 40}, account), tour::VisitWalk::stops({2, 40}, account));
    }
    // Among the features' stops the probes' chain is rarely walked whole: a walk over the probes alone.
    const auto probes = [](const tour::VisitStop& stop) { return stop.name.starts_with("probe"); };
    for (uint8_t account : {tour::SAMPLE_ROLE, tour::NEW_ROLE})
        for (uint64_t seed = 0; seed < 20; ++seed)
            for (const std::string& name : tour::VisitWalk::stops({seed, 40}, account, probes)) taken.insert(name);
    for (const char* probe : {"probehall", "probetab", "probepop", "probenew", "back"})
        EXPECT_TRUE(taken.count(probe)) << probe << " was never taken";
    EXPECT_FALSE(taken.count("probe")) << "a stop the walk does not take";
}

TEST_F(TourStopsTest, AStopsWayStartsBelowTheNearestScreenThatStands) {
    // probepop lies via probetab, a tab of probehall, which opens from home.
    const struct {
        std::set<std::string> standing;
        std::vector<std::string> way;
    } cases[] = {
        {{"probetab", "probehall", "home"}, {}},
        {{"probehall", "home"}, {"probetab"}},
        {{"home"}, {"probehall", "probetab"}},
        // Nothing of the way stands (another page): from its first stop, tapped from anywhere.
        {{}, {"home", "probehall", "probetab"}},
    };
    const tour::VisitStop* pop = tour::VisitStops::named("probepop");
    ASSERT_NE(pop, nullptr);
    for (const auto& c : cases) {
        std::vector<std::string> way;
        for (const tour::VisitStop* stop :
             tour::wayTo(*pop, [&](const tour::VisitStop& stop) { return c.standing.count(stop.name) > 0; }))
            way.push_back(stop->name);
        EXPECT_EQ(way, c.way) << c.standing.size() << " standing";
    }
    EXPECT_TRUE(tour::wayTo(*tour::VisitStops::named("home"), [](const tour::VisitStop&) { return false; }).empty())
        << "a stop tapped from anywhere has no way";
}

TEST_F(TourStopsTest, AWalkTakesNoStopTheRoleHasNotOpened) {
    // A hall the role's level has not opened: nothing on it can be reached either.
    const auto open = [](const tour::VisitStop& stop) { return stop.name != "probehall"; };
    std::set<std::string> taken;
    for (uint64_t seed = 0; seed < 60; ++seed)
        for (const std::string& name : tour::VisitWalk::stops({seed, 40}, tour::SAMPLE_ROLE, open)) taken.insert(name);
    for (const char* closed : {"probehall", "probetab", "probepop"}) EXPECT_FALSE(taken.count(closed)) << closed;
    EXPECT_TRUE(taken.count("back"));
}

TEST_F(TourStopsTest, AStopNamesTheAccountItNeeds) {
    struct Case {
        std::vector<std::string> stops;
        bool newRole;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{"probehall", "probenew"},
         false,
         "visit \"probenew\": works for a role made in the run only: log in as \"newcomer\", the account without a "
         "role (scripts/run --new-role)"},
        {{"probenew"}, true, ""},
        {{"home", "probehall"},
         true,
         "visit \"probehall\": works for the sample player's role only: log in with the settings' account "
         "(scripts/run without --new-role)"},
        {{"home", "back", "backkey"}, true, ""},
    };
    for (const Case& c : cases) {
        app::HeadlessVisit visit(c.stops);
        EXPECT_EQ(visit.begin(c.newRole), c.error);
        EXPECT_EQ(visit.failed(), !c.error.empty());
    }
}

}  // namespace

TEST_F(TourStopsTest, ATourNamesEveryTextTheTableLacked) {
    testsupport::ScopedTexts texts({{1, "Back"}, {2, ""}});
    Config::LanguageConfig::Get(1);
    Config::LanguageConfig::Get(2);
    EXPECT_EQ(app::HeadlessVisit::missingTexts(), "");
    Config::LanguageConfig::Get(1127);
    Config::LanguageConfig::substitute(1126, {3});
    Config::LanguageConfig::Get(1127);
    EXPECT_EQ(app::HeadlessVisit::missingTexts(), "visit: the text table (lang.cfg) has no text 1126, 1127");
}

// A picture is taken only after the screen has stood still for the frames asked:
// a spinner or an unanswered request, or a tab gliding to rest, starts the count again.
TEST(TourStillFrames, AScreenIsStillOnlyOnceNothingIsBusyOrMovingForTheFramesAsked) {
    const runtime::Rectangle tab(40, 168, 127, 59), glided(41, 168, 127, 59);
    struct Frame {
        bool busy;
        runtime::Rectangle place;
        bool still;
    };
    const std::vector<Frame> frames = {
        {false, tab, false},    {false, tab, false},   {false, tab, true},     // three still frames
        {true, tab, false},     {false, tab, false},   {false, tab, false},    // a spinner came: counted again
        {false, tab, true},     {false, glided, false}, {false, glided, false}, // the tab moved a pixel
        {false, glided, true},  {true, glided, false}, {true, glided, false},  // busy for a while
        {false, glided, false}, {false, glided, false}, {false, glided, true},
    };
    app::StillFrames still;
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(still.count(frames[i].busy, frames[i].place, 3), frames[i].still) << "frame " << i;
}

// A counted run does not sleep: on a loaded machine a slow answer from the
// server must not spend the frames a screen is given to come.
TEST(TourServerPacedWait, FramesAwaitingTheServerAreNotCountedUpToACapOfRealTime) {
    using namespace std::chrono_literals;
    const auto start = std::chrono::steady_clock::time_point{};
    struct Frame {
        bool awaiting;
        std::chrono::milliseconds at;
        bool spent;
    };
    const std::vector<Frame> frames = {
        {false, 0ms, false},   {false, 10ms, false},  // two of three frames
        {true, 20ms, false},   {true, 5s, false},     // a slow answer: not counted
        {false, 6s, false},    {false, 6010ms, true}, // the third frame, then one too many
    };
    app::ServerPacedWait wait;
    for (size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(wait.spent(3, frames[i].awaiting, start + frames[i].at), frames[i].spent) << "frame " << i;

    // A server that never answers ends the wait, counting every await of it.
    wait.restart();
    EXPECT_FALSE(wait.spent(3, true, start));
    EXPECT_FALSE(wait.spent(3, false, start + app::ServerPacedWait::AWAIT_CAP - 1s));
    EXPECT_FALSE(wait.spent(3, true, start + app::ServerPacedWait::AWAIT_CAP));
    EXPECT_TRUE(wait.spent(3, true, start + app::ServerPacedWait::AWAIT_CAP + 2s));
}
