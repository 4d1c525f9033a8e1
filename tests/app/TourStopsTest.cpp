// The tour's stops as the program registers them (the main screen's, then each
// feature module's, a module of a feature the build does not have among them)
// and what `--visit` accepts and refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BootServices.h"
#include "app/HeadlessVisit.h"
#include "core/Config/LanguageConfig.h"
#include "mainscreen/Tour/VisitStops.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/ScopedTexts.h"

using engine::display::DisplayObject;

// A feature module as a feature's own file writes it, registering one stop.
VELMORA_FEATURE_MODULE(tourprobe) {
    tour::VisitStops::add({.name = "probe",
                           .via = "home",
                           .button = [](DisplayObject&) -> DisplayObject* { return nullptr; },
                           .reached = [] { return false; }});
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
