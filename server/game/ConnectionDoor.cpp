/*
 * Keeps the times and login state of the open connections and decides from them which to close and
 * whether one may make another role. It closes nothing itself: toMakeRoom and late only name
 * connections, and an entry stays until closed is called for it.
 */
#include "server/game/ConnectionDoor.h"

namespace server::game {

void ConnectionDoor::opened(uint64_t number, double nowMs) { mEntries[number] = {nowMs, nowMs, false}; }

void ConnectionDoor::heard(uint64_t number, double nowMs) {
    if (auto it = mEntries.find(number); it != mEntries.end()) it->second.heard = nowMs;
}

void ConnectionDoor::loggedIn(uint64_t number, bool withRole) {
    if (auto it = mEntries.find(number); it != mEntries.end()) {
        it->second.loggedIn = true;
        it->second.withRole = withRole;
    }
}

void ConnectionDoor::closed(uint64_t number) { mEntries.erase(number); }

std::optional<uint64_t> ConnectionDoor::toMakeRoom() const {
    // The map runs in ascending number, so the first match is the connection that opened earliest.
    for (const auto& [number, entry] : mEntries)
        if (!entry.loggedIn) return number;
    for (const auto& [number, entry] : mEntries)
        if (!entry.withRole) return number;
    return std::nullopt;
}

std::vector<std::pair<uint64_t, std::string>> ConnectionDoor::late(double nowMs) const {
    std::vector<std::pair<uint64_t, std::string>> out;
    for (const auto& [number, entry] : mEntries) {
        // Before login the limit runs from the opening, so sending data does not extend it: opened
        // at 5000, late from 35000.
        if (!entry.loggedIn && nowMs - entry.opened >= LOGIN_MS)
            out.emplace_back(number, "no login within " + std::to_string(int(LOGIN_MS / 1000)) + " s");
        else if (entry.loggedIn && nowMs - entry.heard >= IDLE_MS)
            out.emplace_back(number, "nothing heard for " + std::to_string(int(IDLE_MS / 60'000)) + " min");
    }
    return out;
}

// Drops times 60 seconds old or older before counting, and records nothing; roleMade has to follow
// once the role exists.
std::string ConnectionDoor::roleRefusal(uint64_t number, double nowMs) {
    while (!mRecentRoles.empty() && nowMs - mRecentRoles.front() >= 60'000) mRecentRoles.pop_front();
    auto it = mEntries.find(number);
    if (it != mEntries.end() && it->second.roles >= ROLES_PER_CONNECTION)
        return std::to_string(ROLES_PER_CONNECTION) + " roles made on this connection";
    if (mRolesPerMinute > 0 && mRecentRoles.size() >= mRolesPerMinute)
        return std::to_string(mRolesPerMinute) + " roles made in the last minute";
    return {};
}

void ConnectionDoor::roleMade(uint64_t number, double nowMs) {
    if (auto it = mEntries.find(number); it != mEntries.end()) {
        ++it->second.roles;
        it->second.withRole = true;
    }
    // Kept apart from the entries, so closing a connection does not free its share of the minute's
    // bound.
    if (mRolesPerMinute > 0) mRecentRoles.push_back(nowMs);
}

}  // namespace server::game
