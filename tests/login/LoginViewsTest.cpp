// The login screen's pieces: the enter button's status rule, the story
// markup, and the opening story played from a small frame sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "login/GameBase/Login/view/LoginPanel.h"
#include "login/GameBase/Login/view/StartMovieView.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/text/TextField.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/core/StoreWithEngine.h"
#include "tests/support/ScopedTexts.h"

using GameBase::Login::view::LoginPanel;
using GameBase::Login::view::StartMovieView;

namespace {

// A status blocks only on an exact match: a capital letter or a trailing space turns a blocking
// word into an ordinary one. The result 0 means there is no notice to show and the player is let
// in.
TEST(LoginPanelStatus, OnlyExactStatusesKeepThePlayerOut) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"maintaining", 1110}, {"down", 1111},       {"new", 1112},  {"Maintaining", 0},
        {"down ", 0},          {"NEW", 0},           {"", 0},        {"open", 0},
    };
    for (const auto& [status, notice] : cases) EXPECT_EQ(LoginPanel::blockingNotice(status), notice) << status;
}

// The first colour goes with the first text, the second with the second, wherever they stand in
// the line. The bold tags are written even when no pair is left to put between them.
TEST(StoryMarkup, ColoursPairWithTextsByPosition) {
    struct Case {
        std::string line;
        // Printed in its shortest form: 32 gives '32' without decimals, while 37.5 keeps its
        // fraction.
        double size;
        std::string html;
    };
    const std::vector<Case> cases = {
        // The marker's own size is not used; S is.
        {"#18xFF0000#Hello", 32, "<b><font color='#FF0000' size='32'>Hello</font></b>"},
        // White marker, text, yellow marker, text: paired by position.
        {"#18xFFFFFF#one#20xFFFF00#two", 32,
         "<b><font color='#FFFFFF' size='32'>one</font><font color='#FFFF00' size='32'>two</font></b>"},
        // Markers first, texts after: still paired by position.
        {"#18xFFFFFF#18xFFFF00#one#two", 37.5,
         "<b><font color='#FFFFFF' size='37.5'>one</font><font color='#FFFF00' size='37.5'>two</font></b>"},
        // A text without a colour of its index is left out.
        {"#18x00FF00#first#second", 32, "<b><font color='#00FF00' size='32'>first</font></b>"},
        {"no marker at all", 32, "<b></b>"},
        // Not markers: a size that is no number, a colour that is no number, three parts.
        {"#axFF0000#bx12#1x2x3", 32, "<b></b>"},
        {"", 32, "<b></b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(StartMovieView::transFormToHtmlText(c.line, c.size), c.html) << c.line;
}

// Gives each story test a three-line text table and a count of END notices. The movie itself is
// left to the tests, since some of them need a broken one.
class StoryTest : public StoreWithEngine {
protected:
    void SetUp() override {
        StoreWithEngine::SetUp();
        // GTEST_SKIP returns from SetUp here, so nothing below runs, but TearDown still does; it
        // then cancels a subscription that was never filled.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
        ends = 0;
        // The listener holds a pointer to this fixture, so the subscription is kept and cancelled
        // in TearDown before the fixture is destroyed.
        mEnd = common::Events::GameDispatcher::addNotify(StartMovieView::END,
                                                         runtime::Listener([this](runtime::Event*) { ++ends; }));
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + StartMovieView::TABLE,
                     "<data><item id='1' frame='0' text='#18xFFFFFF#first'/>"
                     "<item id='2' frame='4' text='#18xFFFF00#second'/>"
                     "<item id='3' frame='7' text='#18x00FF00#third'/></data>");
    }
    void TearDown() override {
        mEnd.cancel();
        StoreWithEngine::TearDown();
    }
    // The sheet is fixed at 32 x 30, which holds 4 x 3 cells of 8 x 10. Up to 12 frames therefore
    // fit; a larger count would need a taller picture.
    void writeMovie(int frames) {
        bundle.write(StartMovieView::MOVIE, "<movie width='8' height='10' frames='" + std::to_string(frames) +
                                                "' columns='4' sheet='story.png'/>");
        bundle.write("Assets/startMovie/story.png", pngOf(32, 30));
    }
    // The dash stands for a missing field, so a view that has dropped its text shows up in a
    // comparison instead of crashing the test.
    std::string line(const StartMovieView& view) { return view.storyField() ? view.storyField()->text() : "-"; }

    testsupport::ScopedTexts texts{{1216, "Skip"}};
    int ends = 0;
    runtime::Subscription mEnd;
};

TEST_F(StoryTest, PlaysToTheLastFrameWithTimedLinesAndEndsOnce) {
    writeMovie(10);
    auto view = std::make_shared<StartMovieView>();
    view->playStartMovie();
    ASSERT_TRUE(turnUntil([&] { return view->movie() != nullptr; }));
    // 320 x 480 stage: S = 16, T = 32, B = 72, M = 6; the line of frame 0 before any frame is drawn.
    EXPECT_DOUBLE_EQ(view->fontSize(), 16);
    EXPECT_DOUBLE_EQ(view->movie()->y(), 32);
    EXPECT_DOUBLE_EQ(view->storyField()->x(), 6);
    // The 480 high stage less B leaves 408, and M below that gives 414.
    EXPECT_DOUBLE_EQ(view->storyField()->y(), 414);
    EXPECT_EQ(line(*view), "first");
    std::vector<std::string> lines;
    // The line is read before the frame advances, so entry i is what stands during frame i. The
    // loop should stop when the tenth call clears the movie; the bound of 12 keeps a movie that
    // fails to end from looping forever.
    for (int i = 0; i < 12 && view->movie(); ++i) {
        lines.push_back(line(*view));
        view->enterFrameHanler();
    }
    // The line standing after frames 0..9: it changes at 4 and 7 and stays to the end.
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "first", "first", "first", "second", "second", "second",
                                               "third", "third", "third"}));
    EXPECT_EQ(view->storyHtml(), "<b><font color='#00FF00' size='16'>third</font></b>");
    EXPECT_EQ(ends, 1);
    // Neither disposing a finished story nor a late frame call may send END again.
    view->dispose();
    view->enterFrameHanler();
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryTest, SkipEndsOnceAndLaterFramesAddNothing) {
    writeMovie(10);
    auto view = std::make_shared<StartMovieView>();
    view->playStartMovie();
    ASSERT_TRUE(turnUntil([&] { return view->movie() != nullptr; }));
    view->skipTouchEndHandler();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(view->movie(), nullptr);
    EXPECT_EQ(view->skipField(), nullptr);
    // Twelve calls are more than the movie's ten frames, so playback that had survived the skip
    // would reach its end here and raise the count to 2.
    for (int i = 0; i < 12; ++i) view->enterFrameHanler();
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryTest, AMovieThatCannotBeReadEndsTheStoryAtOnce) {
    // Pairs of manifest and sheet content. In the third, 99 frames in 4 columns need 25 rows, or
    // 250 pixels, against the 30 the picture has.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"", ""},                                                                        // no movie at all
        {"<movie width='8' height='10' frames='10' columns='4' sheet='story.png'/>", "x"},  // sheet no picture
        {"<movie width='8' height='10' frames='99' columns='4' sheet='story.png'/>", ""},   // frames beyond the sheet
        {"<movie width='0' height='10' frames='10' columns='4' sheet='story.png'/>", ""},
        {"<movie width='8' height='10' frames='10' columns='4' sheet='../x.png'/>", ""},
        {"not xml <", ""},
    };
    for (const auto& [manifest, sheet] : broken) {
        // The loader and the count start afresh in each round, so an END from the round before
        // cannot satisfy the wait below.
        GameBase::LoadMgr::FileLoader::resetInstance();
        ends = 0;
        // The bundle keeps its files from round to round. The case without a manifest must
        // therefore stay first, or it would find the one written before it.
        if (!manifest.empty()) bundle.write(StartMovieView::MOVIE, manifest);
        bundle.write("Assets/startMovie/story.png", sheet.empty() ? pngOf(32, 30) : sheet);
        auto view = std::make_shared<StartMovieView>();
        view->playStartMovie();
        // A broken movie must still send END, because a story that ended silently would leave its
        // listener waiting.
        EXPECT_TRUE(turnUntil([&] { return ends == 1; })) << manifest;
        EXPECT_EQ(view->movie(), nullptr) << manifest;
    }
}

}  // namespace
