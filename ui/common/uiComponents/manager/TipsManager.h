#pragma once
// The tip classes by short name. Partial: registration only, until the UI
// library's issue shows tips.
#include <set>
#include <string>

namespace common::uiComponents::manager {

class TipsManager {
public:
    // Keeps the first class registered under a name.
    static void regist(const std::string& tipClassName) { registered().insert(tipClassName); }
    static bool isRegistered(const std::string& name) { return registered().count(name) > 0; }
    static void clear() { registered().clear(); }

private:
    static std::set<std::string>& registered() {
        static std::set<std::string> names;
        return names;
    }
};

}  // namespace common::uiComponents::manager
