#pragma once
// The content area's back history: at most seven entries, one per content
// type, oldest first.
#include <cstdint>
#include <optional>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace GameBase::Main::model {

class MainPanelHistory {
    VELMORA_SINGLETON(MainPanelHistory, Ref, getInstance, Account)
public:
    struct Entry {
        int32_t type = 0;
        int32_t key = 0;
        bool operator==(const Entry&) const = default;
    };
    static constexpr size_t MAX_ENTRIES = 7;

    static void addOpenHistory(int32_t type, int32_t key);
    // Takes the newest entries of `type` off, then the newest entry of another
    // type, which it answers; none once the history runs empty.
    static std::optional<Entry> getPreHistory(int32_t type);
    static void deleteOpenHistory(int32_t key);

    const std::vector<Entry>& history() const { return _history; }

private:
    std::vector<Entry> _history;
};

}  // namespace GameBase::Main::model
