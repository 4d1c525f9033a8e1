#pragma once
// The local stand-in for the game's servers, so one machine plays the whole game:
// the web services (web/) and the game server (game/), on loopback ports.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "server/Scenario.h"

namespace server {

namespace web {
class WebService;
}
namespace game {
class GameServer;
}

class LocalServer {
public:
    struct Options {
        std::string dataFolder;
        Scenario scenario = Scenario::UpToDate;
        int webPort = 0;  // 0: any free port
        int gamePort = 0;
        std::string portFile;
        // The account database (empty: the accounts live in memory for the run).
        std::string store;
        bool quiet = false;
        // Developer commands (2801) are taken only then.
        bool developer = false;
        // Roles made a minute on all connections (0: unbounded; unset: the game server's bound).
        std::optional<size_t> rolesPerMinute;
    };

    static constexpr int MAX_PORT = 65535;
    static const char* const USAGE;

    // Reads the command line; returns an error text, or an empty one.
    static std::string parse(int argc, const char* const* argv, Options& options, bool& help);

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Starts every service; throws std::runtime_error when one cannot start (the
    // game data included). Writes the web port to the port file, when one is
    // named, once both listen. The server list served names the game port.
    void start();
    void stop();
    web::WebService& web() { return *mWeb; }
    // Null until started. It runs on the main loop: whoever started it turns the
    // loop (runtime::pumpSockets, EventLoop::runPending).
    game::GameServer* game() { return mGame.get(); }

private:
    Options mOptions;
    std::unique_ptr<web::WebService> mWeb;
    std::unique_ptr<game::GameServer> mGame;
};

}  // namespace server
