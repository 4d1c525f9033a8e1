/*
 * Turns the command line into a RunOptions and decides which trace lines a run shows without
 * --verbose. parse() walks the arguments once, filling the options as it goes, then checks the
 * rules that need more than one option. It returns at the first error, leaving what was set before
 * it in place. The --visit lists are only collected here, because the stops they name are not
 * registered yet.
 */
#include "app/RunOptions.h"

#include <cstdlib>
#include <filesystem>

namespace app {

// Nothing ties this text to parse(): a new option needs a field in RunOptions, a branch there and
// its lines here.
const char* const RunOptions::USAGE =
    "usage: velmora [--window | --headless] [--frames N] [--screenshot FILE.png] [--screens DIR]\n"
    "               [--until-handover] [--enter-game] [--visit STOP[,STOP...] | walk:SEED:N[:any]]\n"
    "               [--new-player] [--memory-trace] [--verbose] [--log FILE]\n"
    "  --window           open an SDL2 window (fails without a display)\n"
    "  --headless         run without a window (the default when no display is present)\n"
    "  --frames N         stop after N frames (0: run until the window is closed or Ctrl-C)\n"
    "  --screenshot FILE  write frame N (the last one) as PNG; needs --frames; an error\n"
    "                     (status 1) when the run ends before frame N or FILE cannot be written\n"
    "  --screens DIR      headless: write a PNG of each new screen into DIR (update, game,\n"
    "                     login, main, then each stop of --visit)\n"
    "  --until-handover   end once the boot hands over to the engine (status 0), or 1 when\n"
    "                     the client quit before that\n"
    "  --enter-game       headless: log in as a player would (tap the login screen, then\n"
    "                     the enter button, play the opening battles of a new role) and\n"
    "                     go on to the main screen\n"
    "  --new-player       headless: the account's role was made by an earlier run (scripts/run\n"
    "                     --my-role): tours and walks take it as a role made in the run\n"
    "  --memory-trace     headless: print the process's resident memory, its heap and the GPU\n"
    "                     textures and buffers held as each screen is reached\n"
    "  --verbose          print every trace line of the game (the default: the client's own\n"
    "                     lines, alerts, the game log's warnings and errors, and faults)\n"
    "  --log FILE         also write every trace line to FILE (the game log's debug lines only\n"
    "                     with --verbose; all of them are in the user folder's\n"
    "                     cache/VelmoraLog/GameLoader.log)\n"
    "  --visit STOPS      headless: after entering the game, tap to each stop in turn as a\n"
    "                     player would, write its screen (with --screens), and end (status 0;\n"
    "                     1 when a stop does not come or the text table lacked a text asked\n"
    "                     for, named, or the game quit before the last stop); `back` closes\n"
    "                     the pop-up or window on top or returns from the page shown;\n"
    "                     walk:SEED:N takes N random steps, each a stop that can be taken\n"
    "                     where the walk stands (the same SEED, the same walk), printed;\n"
    "                     walk:SEED:N:any takes any stop, walking there from where it stands;\n"
    "                     stops of a --visit after a walk's follow its steps;\n"
    "                     the stops, as the main screen and the\n"
    "                     features register them:\n";

namespace {

// Works on the text alone: no file is looked up and no link is followed. From folder /home/run,
// "../out/a.png" becomes /home/out/a.png. When the folder is empty, a relative path stays
// relative.
std::string absolute(const std::string& path, const std::string& folder) {
    std::filesystem::path p(path);
    if (p.is_absolute() || folder.empty()) return p.lexically_normal().string();
    return (std::filesystem::path(folder) / p).lexically_normal().string();
}

}  // namespace

bool RunOptions::shownByDefault(const std::string& line) {
    // The game log's view writes "HH:MM:SS  text"; its level mask decides which come.
    auto digit = [&](size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    // The time takes characters 0 to 7 and the two spaces 8 and 9, so more than 10 characters
    // means there is some text after them: "12:34:56  x" passes, the bare prefix does not. The
    // length test comes first because the direct indexing and compare() rely on it.
    if (line.size() > 10 && digit(0) && digit(1) && line[2] == ':' && digit(3) && digit(4) && line[5] == ':' &&
        digit(6) && digit(7) && line.compare(8, 2, "  ") == 0)
        return true;
    // An alert is what a player would read on screen; the rest are faults.
    for (const char* fault :
         {"[NativeAlert]", "Uncaught error", "[Engine] Missing character", "[Engine] Warning", "loader log:"})
        if (line.rfind(fault, 0) == 0) return true;
    // Text that matches neither form is hidden, so a new kind of fault line needs its prefix in
    // the list above.
    return false;
}

std::string RunOptions::parse(const std::vector<std::string>& args, const std::string& folder, RunOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Reading goes on after this. The caller looks at help before the error, so "--help
            // --bad" still prints the usage, while "--bad --help" returns before help is set.
            options.help = true;
        } else if (arg == "--window") {
            // The last of --window and --headless wins.
            options.mode = Mode::Window;
        } else if (arg == "--headless") {
            options.mode = Mode::Headless;
        } else if (arg == "--until-handover") {
            options.untilHandover = true;
        } else if (arg == "--enter-game") {
            options.enterGame = true;
        } else if (arg == "--new-player") {
            options.newPlayer = true;
        } else if (arg == "--memory-trace") {
            options.memoryTrace = true;
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--visit" || arg == "--frames" || arg == "--screenshot" || arg == "--screens" ||
                   arg == "--log") {
            // An empty value counts as a missing one, so the code below can read value[0] as a
            // real character.
            if (i + 1 >= args.size() || args[i + 1].empty()) return arg + " needs a value";
            // Moving i on keeps the loop from reading the value as an option of its own.
            const std::string& value = args[++i];
            if (arg == "--visit") {
                // Repeated --visit options add up in the order given, where a repeated path or
                // frame count replaces the earlier one.
                options.visitLists.push_back(value);
                // Stops are reached from inside the game, so a visit implies --enter-game.
                options.enterGame = true;
            } else if (arg == "--screenshot") {
                options.screenshot = absolute(value, folder);
            } else if (arg == "--screens") {
                options.screens = absolute(value, folder);
            } else if (arg == "--log") {
                options.log = absolute(value, folder);
            } else {
                char* end = nullptr;
                unsigned long long n = std::strtoull(value.c_str(), &end, 10);
                // strtoull by itself would skip leading spaces and accept a sign, wrapping "-1" to
                // a huge number; the first-character test refuses both. The end test refuses
                // "10x", and a number too large for the type comes back as the largest value,
                // which is above MAX_FRAMES.
                if (*end != '\0' || value[0] < '0' || value[0] > '9' || n > MAX_FRAMES)
                    return "--frames takes a whole number of frames, not " + value;
                options.frames = n;
            }
        } else {
            return "unknown option " + arg;
        }
    }
    // Checked after the loop so that the two options may come in either order. A count of 0 means
    // no last frame, hence no frame to write.
    if (!options.screenshot.empty() && options.frames == 0) return "--screenshot needs --frames N";
    // A path such as "shots/" or "." has no file name once made absolute, so it is refused before
    // the run starts.
    if (!options.screenshot.empty() && std::filesystem::path(options.screenshot).filename().empty())
        return "--screenshot names a folder, not a file: " + options.screenshot;
    return {};
}

}  // namespace app
