#pragma once
// What the stand-in services answer: the start-up cases a client meets in the field.
#include <optional>
#include <string>
#include <string_view>

namespace server {

enum class Scenario {
    UpToDate,         // the web root's version number is the bundle's
    Update,           // one update waits: changed files and variants per system
    Refused,          // the client version is refused
    PointerDown,      // the web-root pointer fails
    UpdateFailsOnce,  // the update, but its first file download fails once
};

std::optional<Scenario> scenarioNamed(std::string_view name);
const char* scenarioName(Scenario scenario);
// Every name, for usage texts.
std::string scenarioNames();

}  // namespace server
