#pragma once
// What the game port lets in and how long it holds a connection: at most
// MAX_CONNECTIONS at once; at the bound the connection not logged in that opened
// first is closed for the new one, else the first logged in to an account without
// a role (any name logs in), and with none such the new one is refused; a
// connection that has not logged in within LOGIN_MS, or has sent nothing for
// IDLE_MS once logged in, is closed. Roles made here are bounded per connection
// and per minute for all (each one is an account kept for good).
// Connections are known by their number.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server::game {

class ConnectionDoor {
public:
    // Far above the players of one machine and a load test's 200 clients.
    static constexpr size_t MAX_CONNECTIONS = 256;
    static constexpr double LOGIN_MS = 30'000;
    // The client sends nothing while its player only looks: long enough for reading a screen.
    static constexpr double IDLE_MS = 10 * 60'000;
    // How often the server looks for connections past their time.
    static constexpr double CHECK_MS = 1000;
    // A player makes one role; a few more on one connection are tests and retries.
    static constexpr int ROLES_PER_CONNECTION = 5;
    static constexpr size_t ROLES_PER_MINUTE = 10;

    void opened(uint64_t number, double nowMs);
    void heard(uint64_t number, double nowMs);
    void loggedIn(uint64_t number, bool withRole);
    void closed(uint64_t number);
    void closedAll() { mEntries.clear(); }
    size_t open() const { return mEntries.size(); }
    // The connection to close so one more fits, when one may go.
    std::optional<uint64_t> toMakeRoom() const;
    // The connections past their time, each with the reason for the log.
    std::vector<std::pair<uint64_t, std::string>> late(double nowMs) const;
    // Empty when the connection may make one more role now, else why not (for the log).
    std::string roleRefusal(uint64_t number, double nowMs);
    void roleMade(uint64_t number, double nowMs);
    // 0: no bound a minute.
    void setRolesPerMinute(size_t perMinute) { mRolesPerMinute = perMinute; }

private:
    struct Entry {
        double opened = 0, heard = 0;
        bool loggedIn = false, withRole = false;
        int roles = 0;
    };
    std::map<uint64_t, Entry> mEntries;  // numbers grow: the order they opened
    std::deque<double> mRecentRoles;     // when the roles of the last minute were made
    size_t mRolesPerMinute = ROLES_PER_MINUTE;
};

}  // namespace server::game
