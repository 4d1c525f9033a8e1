#pragma once
// The client's command line: what to open, how long to run, which pictures to
// write and where, and how much to say. Picture paths are made absolute against
// the folder the client was started from, so the run names every file in full.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct RunOptions {
    enum class Mode { Auto, Window, Headless };

    Mode mode = Mode::Auto;
    uint64_t frames = 0;
    std::string screenshot;
    std::string screens;
    bool untilHandover = false;
    bool enterGame = false;
    // The role is a new player's made by an earlier run: tours take it as one made in the run.
    bool newPlayer = false;
    bool verbose = false;
    // A line of the process's memory and GPU objects with each screen of a headless run.
    bool memoryTrace = false;
    // Every trace line also goes here (empty: nowhere).
    std::string log;
    bool help = false;
    // Each --visit's list as given; read into `visit` once the stops are registered.
    std::vector<std::string> visitLists;
    std::vector<std::string> visit;

    static constexpr uint64_t MAX_FRAMES = 100000000ULL;

    // A trace line shown without --verbose: alerts, faults, and game log lines
    // of the levels a run shows by default.
    static bool shownByDefault(const std::string& line);

    // Reads the arguments after the program's name; relative picture paths are
    // resolved against `folder`. Returns an error text, or an empty one.
    static std::string parse(const std::vector<std::string>& args, const std::string& folder, RunOptions& options);
    // The options' part of the usage; the stops' names and the alerts' line follow it.
    static const char* const USAGE;
};

}  // namespace app
