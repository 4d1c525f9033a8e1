/*
 * Keeps the back history as a stack in a vector: new entries go on at the back, going back pops
 * from there, and the oldest falls off the front.
 */
#include "mainscreen/GameBase/Main/model/MainPanelHistory.h"

#include <algorithm>
#include <memory>

namespace GameBase::Main::model {

void MainPanelHistory::addOpenHistory(int32_t type, int32_t key) {
    auto& list = getInstance()._history;
    auto same = std::find_if(list.begin(), list.end(), [type](const Entry& e) { return e.type == type; });
    // A known type moves to the newest place with its new key and evicts nothing: types 1, 2, 3
    // plus 1 give 2, 3, 1.
    if (same != list.end()) {
        list.erase(same);
    } else if (list.size() >= MAX_ENTRIES) {
        list.erase(list.begin());
    }
    list.push_back(Entry{type, key});
}

std::optional<MainPanelHistory::Entry> MainPanelHistory::getPreHistory(int32_t type) {
    auto& list = getInstance()._history;
    while (!list.empty()) {
        Entry newest = list.back();
        list.pop_back();
        if (newest.type != type) return newest;
    }
    return std::nullopt;
}

void MainPanelHistory::deleteOpenHistory(int32_t key) {
    auto& list = getInstance()._history;
    auto at = std::find_if(list.begin(), list.end(), [key](const Entry& e) { return e.key == key; });
    if (at != list.end()) list.erase(at);
}

}  // namespace GameBase::Main::model
