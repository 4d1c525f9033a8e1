#pragma once
// Column values of a talent table row, converted as the runtime converts text:
// a missing column gives 0.
#include <cstdint>

#include <pugixml.hpp>

#include "platform/runtime/lang/Convert.h"

namespace Module::skill::manager {

inline double numberOf(const pugi::xml_node& row, const char* name) {
    return runtime::stringToNumber(row.attribute(name).value());
}

inline int32_t intOf(const pugi::xml_node& row, const char* name) { return runtime::toInt32(numberOf(row, name)); }

}  // namespace Module::skill::manager
