#pragma once
// The tip classes by short name, and the one tip showing. Partial: registration
// and the tip showing, until the UI library's issue draws tips.
#include <set>
#include <string>

#include "platform/runtime/lang/Value.h"

namespace common::uiComponents::manager {

class TipsManager {
public:
    // Keeps the first class registered under a name.
    static void regist(const std::string& tipClassName) { registered().insert(tipClassName); }
    static bool isRegistered(const std::string& name) { return registered().count(name) > 0; }
    static void clear() {
        registered().clear();
        showing() = Showing{};
    }

    // The tip of `kind` with `content`, in place of the one showing; nothing
    // for an empty kind or a null, undefined or empty content.
    static void show(const std::string& kind, const runtime::Value& content, bool modal = true, double x = -1,
                     double y = -1) {
        if (kind.empty() || content.isNullish() || (content.isString() && content.toString().empty())) return;
        showing() = Showing{kind, content, modal, x, y};
    }
    struct Showing {
        std::string kind;  // "" while no tip shows
        runtime::Value content;
        bool modal = true;
        double x = -1;
        double y = -1;
    };
    static Showing& showing() {
        static Showing tip;
        return tip;
    }

private:
    static std::set<std::string>& registered() {
        static std::set<std::string> names;
        return names;
    }
};

}  // namespace common::uiComponents::manager
