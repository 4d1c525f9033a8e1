#include "services/common/Singleton/Singleton.h"

#include <algorithm>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"

namespace common {

namespace {

struct Entry {
    SingletonRegistry::End end;
    const char* name;
    Lifetime lifetime;
};

// Never destroyed: the slots, made before the list, leave it as the exit destroys them.
std::vector<Entry>& entries() {
    static auto* list = new std::vector<Entry>;
    return *list;
}

bool matches(const Entry& e, Lifetime lifetime) { return lifetime == Lifetime::Process || e.lifetime == lifetime; }

bool enrolled(SingletonRegistry::End end) {
    const auto& list = entries();
    return std::any_of(list.begin(), list.end(), [end](const Entry& e) { return e.end == end; });
}

// A dispose() may create another singleton, whose end may create one more: a
// few rounds settle every real chain; a loop is reported instead of spun.
constexpr int MAX_ROUNDS = 8;

}  // namespace

void SingletonRegistry::enroll(End end, const char* name, Lifetime lifetime) {
    if (!enrolled(end)) entries().push_back({end, name, lifetime});
}

void SingletonRegistry::leave(End end) {
    std::erase_if(entries(), [end](const Entry& e) { return e.end == end; });
}

void SingletonRegistry::endAll(Lifetime lifetime) {
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        std::vector<Entry> due;
        for (const Entry& e : entries())
            if (matches(e, lifetime)) due.push_back(e);
        if (due.empty()) return;
        for (auto it = due.rbegin(); it != due.rend(); ++it) {
            // Ended meanwhile by an earlier one's dispose(): nothing left to do.
            if (!enrolled(it->end)) continue;
            const char* name = it->name;
            runtime::guard([name] { return std::string("ending ") + name; }, it->end);
        }
    }
    for (const std::string& name : living(lifetime))
        runtime::trace("Singleton " + name + " is created again each time it is ended");
}

std::vector<std::string> SingletonRegistry::living(Lifetime lifetime) {
    std::vector<std::string> names;
    for (const Entry& e : entries())
        if (matches(e, lifetime)) names.emplace_back(e.name);
    return names;
}

std::string SingletonRegistry::secondInstanceText(const char* className) {
    return std::string(className) + " is a singleton!";
}

void SingletonRegistry::throwSecondInstance(const char* className, const char* text) {
    throw runtime::Error(text ? std::string(text) : secondInstanceText(className));
}

}  // namespace common
