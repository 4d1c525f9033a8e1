#pragma once
// The local stand-in for the game's servers, so one machine plays the whole game:
// today the web services (web/); the game server's TCP side joins it here.
#include <memory>
#include <string>

#include "server/Scenario.h"

namespace server {

namespace web {
class WebService;
}

class LocalServer {
public:
    struct Options {
        std::string dataFolder;
        Scenario scenario = Scenario::UpToDate;
        int webPort = 0;  // 0: any free port
        std::string portFile;
        bool quiet = false;
    };

    static constexpr int MAX_PORT = 65535;
    static const char* const USAGE;

    // Reads the command line; returns an error text, or an empty one.
    static std::string parse(int argc, const char* const* argv, Options& options, bool& help);

    explicit LocalServer(Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Starts every service; throws std::runtime_error when one cannot start.
    // Writes the web port to the port file, when one is named, once it listens.
    void start();
    void stop();
    web::WebService& web() { return *mWeb; }

private:
    Options mOptions;
    std::unique_ptr<web::WebService> mWeb;
};

}  // namespace server
