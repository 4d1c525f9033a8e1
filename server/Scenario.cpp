/*
 * Maps scenarios to their command line names and back through one table, so parsing, printing and
 * the usage list agree.
 */
#include "server/Scenario.h"

#include <array>
#include <utility>

namespace server {

namespace {

// scenarioNames lists the entries in this order. A scenario without an entry cannot be chosen by
// name and prints as a question mark.
constexpr std::array<std::pair<Scenario, const char*>, 5> kNames{{
    {Scenario::UpToDate, "up-to-date"},
    {Scenario::Update, "update"},
    {Scenario::Refused, "refused"},
    {Scenario::PointerDown, "pointer-down"},
    {Scenario::UpdateFailsOnce, "update-fails-once"},
}};

}  // namespace

std::optional<Scenario> scenarioNamed(std::string_view name) {
    for (const auto& [scenario, text] : kNames)
        if (name == text) return scenario;
    return std::nullopt;
}

const char* scenarioName(Scenario scenario) {
    for (const auto& [s, text] : kNames)
        if (s == scenario) return text;
    return "?";
}

std::string scenarioNames() {
    std::string out;
    for (const auto& [s, text] : kNames) out += (out.empty() ? "" : ", ") + std::string(text);
    return out;
}

}  // namespace server
