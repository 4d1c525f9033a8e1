/*
 * Keeps one cursor name for the whole program, stored without checking it against the MouseCursor
 * names.
 */
#include "platform/runtime/ui/Mouse.h"

#include "platform/runtime/system/Capabilities.h"

namespace runtime {

namespace {
// Constructed on the first call, so static initialisers elsewhere can already use it.
std::string& currentCursor() {
    static std::string cursor = MouseCursor::AUTO;
    return cursor;
}
}  // namespace

const std::string& Mouse::cursor() { return currentCursor(); }
void Mouse::setCursor(const std::string& value) { currentCursor() = value; }
bool Mouse::supportsCursor() { return Capabilities::profile().supportsCursor; }

}  // namespace runtime
