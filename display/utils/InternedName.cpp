#include "display/utils/InternedName.h"

#include <set>

namespace engine::utils {

const std::string& internName(std::string_view name) {
    // Node-based, so an interned string never moves.
    static std::set<std::string, std::less<>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return *it;
}

}  // namespace engine::utils
