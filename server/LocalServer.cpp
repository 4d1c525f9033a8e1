/*
 * Turns a command line into a running web service and game server, and takes both down again. The
 * web service exists from construction on, while the game server is made in start and destroyed in
 * stop. The game server starts first, because the web service is told the game port before it
 * listens. The port file comes last, so its appearance means that both servers are up.
 */
#include "server/LocalServer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "server/game/GameServer.h"
#include "server/web/WebService.h"

namespace server {

const char* const LocalServer::USAGE =
    "usage: velmora-server --data DIR [--web-port P] [--game-port P] [--scenario NAME] [--port-file FILE]\n"
    "                     [--store FILE] [--quiet] [--developer] [--roles-per-minute N]\n"
    "  --data DIR        the data folder (web roots res/ and res-update/, server list, game/)\n"
    "  --web-port P      the web services' port on 127.0.0.1 (0, the default: any free port)\n"
    "  --game-port P     the game server's port on 127.0.0.1 (0, the default: any free port)\n"
    "  --scenario NAME   what the services answer: up-to-date (default), update, refused,\n"
    "                    pointer-down, update-fails-once\n"
    "  --port-file FILE  write the web port there once it listens\n"
    "  --store FILE      keep each account's state in this SQLite database (made when missing),\n"
    "                    so a restart goes on where the players were; without it, state lasts a run\n"
    "  --quiet           no line per request\n"
    "  --developer       take the developer panel's commands (refused otherwise)\n"
    "  --roles-per-minute N  roles made a minute on all connections (default 10; 0: unbounded,\n"
    "                    for a load test of many new players)\n"
    "Listens on loopback only; stops on SIGINT or SIGTERM.\n";

// A later option overwrites an earlier one, and after an error the values read so far stay in
// options, so the caller looks at the returned text first. help is set to true but never cleared
// here, so the caller initialises it.
std::string LocalServer::parse(int argc, const char* const* argv, Options& options, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--quiet") {
            options.quiet = true;
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--data" || arg == "--web-port" || arg == "--game-port" || arg == "--scenario" ||
                   arg == "--port-file" || arg == "--store" || arg == "--roles-per-minute") {
            if (i + 1 >= argc) return arg + " needs a value";
            // The next argument is taken as it stands, even when it looks like an option: --store
            // --quiet names a store file called --quiet.
            std::string value = argv[++i];
            if (arg == "--data") {
                options.dataFolder = value;
            } else if (arg == "--store") {
                options.store = value;
            } else if (arg == "--port-file") {
                options.portFile = value;
            } else if (arg == "--roles-per-minute") {
                char* end = nullptr;
                long n = std::strtol(value.c_str(), &end, 10);
                // strtol stops at the first character it cannot use, so 12x leaves end on the x
                // and is refused. An empty text would leave end on its terminator and pass as 0,
                // hence the separate test.
                if (value.empty() || *end != '\0' || n < 0 || n > 1'000'000)
                    return "--roles-per-minute takes a count from 0 to 1000000, not " + value;
                options.rolesPerMinute = size_t(n);
            } else if (arg == "--scenario") {
                auto scenario = scenarioNamed(value);
                if (!scenario) return "unknown scenario " + value + " (one of " + scenarioNames() + ")";
                options.scenario = *scenario;
            } else {
                char* end = nullptr;
                long port = std::strtol(value.c_str(), &end, 10);
                if (value.empty() || *end != '\0' || port < 0 || port > MAX_PORT)
                    return arg + " takes a port from 0 to 65535, not " + value;
                (arg == "--web-port" ? options.webPort : options.gamePort) = static_cast<int>(port);
            }
        } else {
            return "unknown option " + arg;
        }
    }
    if (!help && options.dataFolder.empty()) return "--data DIR is needed";
    return {};
}

// The web service is built from mOptions, not from the parameter, which has been moved from by
// then. This relies on mOptions being declared before mWeb.
LocalServer::LocalServer(Options options)
    : mOptions(std::move(options)), mWeb(std::make_unique<web::WebService>(mOptions.dataFolder, mOptions.scenario)) {
    if (!mOptions.quiet)
        mWeb->setLog([](const std::string& line) {
            std::printf("web: %s\n", line.c_str());
            std::fflush(stdout);
        });
}

LocalServer::~LocalServer() { stop(); }

void LocalServer::start() {
    auto game = std::make_unique<game::GameServer>(game::GameData::load(mOptions.dataFolder));
    if (!mOptions.quiet)
        game->setLog([](const std::string& line) {
            std::printf("game: %s\n", line.c_str());
            std::fflush(stdout);
        });
    game->setDeveloperMode(mOptions.developer);
    // The test is on the optional, not on its number: a given 0 is passed on, and an unset option
    // keeps the game server's own bound.
    if (mOptions.rolesPerMinute) game->setRolesPerMinute(*mOptions.rolesPerMinute);
    if (!mOptions.store.empty()) game->openStore(mOptions.store);
    game->start(mOptions.gamePort);
    // Handed to the member only after it has started, so an exception above leaves game() as it
    // was.
    mGame = std::move(game);
    mWeb->setGamePort(mGame->port());
    mWeb->start(mOptions.webPort);
    if (mOptions.portFile.empty()) return;
    // Written aside and renamed, so a reader never sees half a number.
    std::string temp = mOptions.portFile + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << mWeb->port();
        if (!out) throw std::runtime_error("cannot write the port file " + mOptions.portFile);
    }
    // The stream closed at the end of the block, so the number is flushed before the file gets its
    // final name.
    std::error_code ec;
    std::filesystem::rename(temp, mOptions.portFile, ec);
    if (ec) throw std::runtime_error("cannot write the port file " + mOptions.portFile + ": " + ec.message());
}

// The destructor comes through here again after an explicit stop. Pointers from game() end with
// this call, while the web service object stays until the LocalServer goes.
void LocalServer::stop() {
    if (mWeb) mWeb->stop();
    mGame.reset();
}

}  // namespace server
