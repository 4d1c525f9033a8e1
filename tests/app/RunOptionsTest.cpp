// The client's command line: values, refusals, and picture paths made absolute
// against the folder the client started from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunOptions.h"

using app::RunOptions;

// Tables of argument lists go through RunOptions::parse, which fills the options it is handed and
// returns an error text, empty when the arguments are accepted. The tests check the refusals, the
// picture paths and the visit lists; the last one instead asks shownByDefault, line by line, which
// output is shown without further options. Each parse gets a fresh RunOptions, so no case sees
// values left by another.
TEST(RunOptionsTest, ReadsOrRefusesEachForm) {
    struct Case {
        std::vector<std::string> args;
        std::string error;  // a part of it; empty when accepted
    };
    // The frame limit is tried on both sides: 100000000 passes and 100000001 is refused. The
    // 23-digit number is too big for 64 bits and must be refused, not wrapped into range. A sign,
    // a leading space or a trailing letter is refused too, though the standard number readers
    // would let some of these through. An empty value gets the same message as an absent one.
    const std::vector<Case> cases{
        {{}, ""},
        {{"--headless", "--frames", "240", "--screenshot", "a.png"}, ""},
        {{"--window", "--verbose", "--enter-game", "--until-handover", "--new-player"}, ""},
        {{"--frames", "0"}, ""},
        {{"--frames", "100000000"}, ""},
        {{"--frames", "100000001"}, "--frames takes a whole number of frames, not 100000001"},
        {{"--frames", "99999999999999999999999"}, "whole number"},
        {{"--frames", "-1"}, "whole number"},
        {{"--frames", "+5"}, "whole number"},
        {{"--frames", " 5"}, "whole number"},
        {{"--frames", "5x"}, "whole number"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", ""}, "--frames needs a value"},
        {{"--screens"}, "--screens needs a value"},
        {{"--visit"}, "--visit needs a value"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N"},
        {{"--frames", "3", "--screenshot", "shots/"}, "names a folder"},
        {{"--fast"}, "unknown option --fast"},
    };
    for (const Case& c : cases) {
        RunOptions options;
        const std::string error = RunOptions::parse(c.args, "/home/player", options);
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        // Accepted cases need a branch of their own: find("") succeeds in every string, so the
        // search below would pass whatever error came back.
        if (c.error.empty())
            EXPECT_EQ(error, "") << line;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << line << "-> " << error;
    }
}

TEST(RunOptionsTest, PicturePathsAreMadeAbsoluteAgainstTheStartingFolder) {
    struct Case {
        std::string given, screenshot, screens;
    };
    // Relative paths are joined to the starting folder and then tidied: "shots/../game.png"
    // becomes /home/player/shots/../game.png, and the ".." removes "shots". An absolute path
    // ignores the folder.
    const std::vector<Case> cases{
        {"game.png", "/home/player/game.png", "/home/player/game.png"},
        {"shots/../game.png", "/home/player/game.png", "/home/player/game.png"},
        {"./out/a.png", "/home/player/out/a.png", "/home/player/out/a.png"},
        {"/tmp/x.png", "/tmp/x.png", "/tmp/x.png"},
    };
    for (const Case& c : cases) {
        RunOptions options;
        // `--frames` is given because `--screenshot` is refused without it.
        ASSERT_EQ(RunOptions::parse({"--frames", "9", "--screenshot", c.given, "--screens", c.given}, "/home/player",
                                    options),
                  "");
        EXPECT_EQ(options.screenshot, c.screenshot);
        EXPECT_EQ(options.screens, c.screens);
        EXPECT_EQ(options.frames, 9u);
    }
}

TEST(RunOptionsTest, AVisitEntersTheGameAndKeepsEachList) {
    RunOptions options;
    // Each `--visit` adds one entry with its commas kept, so two options give two lists, not three
    // stops. Visiting turns on enterGame by itself.
    ASSERT_EQ(RunOptions::parse({"--visit", "equip,back", "--headless", "--visit", "levelup"}, "/", options), "");
    EXPECT_TRUE(options.enterGame);
    EXPECT_EQ(options.visitLists, (std::vector<std::string>{"equip,back", "levelup"}));
    EXPECT_EQ(options.mode, RunOptions::Mode::Headless);
    EXPECT_FALSE(options.verbose);
}

TEST(RunOptionsTest, TheDefaultOutputShowsAlertsFaultsAndTheGameLogsChosenLevels) {
    struct Case {
        std::string line;
        bool shown;
    };
    // The tag alone does not decide: "[Engine] Missing character" is shown and "[Engine]
    // Initialization complete." is not. Nor does anything like a time: the line starting 03:58:29
    // is shown, the one with a one-digit hour is hidden.
    const std::vector<Case> cases{
        {"03:58:29  [MinorScene] default speed step null outside 1-3; normal speed", true},
        {"[NativeAlert] Update: Please download the new version [OK]", true},
        {"Uncaught error in a timer: Error: broken", true},
        {"[Engine] Missing character: 21704", true},
        {"[Engine] Warning: text does not fit its field lv (46 x 20, font size 18): \"Lv.10\"", true},
        {"loader log: cannot open /x; its lines are dropped", true},
        {"<--Receive: 1500-->总长度:88|socketSN:3", false},
        {"id:'1137'", false},
        {"[Engine] Initialization complete.", false},
        {"3:58:29  short time", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RunOptions::shownByDefault(c.line), c.shown) << c.line;
}
