// Entry of velmora-server, the local stand-in for the game's servers: serves until
// SIGINT or SIGTERM. The web services run on threads of their own; the game
// server on this thread's main loop.
#include <csignal>
#include <cstdio>
#include <exception>
#include <pthread.h>
#include <signal.h>
#include <string>

#include "platform/runtime/net/SocketPump.h"
#include "platform/runtime/system/EventLoop.h"
#include "server/LocalServer.h"
#include "server/game/GameServer.h"
#include "server/web/WebService.h"

int main(int argc, char** argv) {
    server::LocalServer::Options options;
    bool help = false;
    std::string error = server::LocalServer::parse(argc, argv, options, help);
    if (help) {
        std::fputs(server::LocalServer::USAGE, stdout);
        return 0;
    }
    if (!error.empty()) {
        std::fprintf(stderr, "velmora-server: %s\n%s", error.c_str(), server::LocalServer::USAGE);
        return 2;
    }

    // The serving threads inherit the blocked signals; only sigwait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    server::LocalServer local(options);
    try {
        local.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-server: %s\n", e.what());
        return 1;
    }
    std::printf("velmora-server: web services on %s (scenario %s), game server on 127.0.0.1:%d\n",
                local.web().url("/").c_str(), server::scenarioName(options.scenario), local.game()->port());
    std::fflush(stdout);

    // A turn waits for socket traffic at most this long before looking for a stop signal.
    constexpr int kTurnMs = 100;
    const timespec noWait{0, 0};
    while (sigtimedwait(&stopSignals, nullptr, &noWait) < 0) {
        runtime::pumpSockets(kTurnMs);
        runtime::EventLoop::instance().runPending();
        // What this turn read is committed and answered before the next wait.
        if (auto* game = local.game()) game->endTurn();
    }
    local.stop();
    return 0;
}
