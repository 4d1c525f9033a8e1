#pragma once
// Small readers the reward events share: a sized message field (a field the
// frame left out counts as 0) and an integer table attribute (missing or not a
// number: 0).
#include <cstdint>
#include <pugixml.hpp>
#include <string>

#include "platform/runtime/lang/Nullable.h"
#include "platform/runtime/lang/Value.h"

namespace Module::rewards {

template <class T>
int32_t wireInt(const runtime::Nullable<T>& field) {
    return field.has_value() ? field->value : 0;
}

// An array field a short body did not reach holds only the class's template
// element, whose fields were never read: the message carries no list.
template <class List, class Field>
bool noList(const List& list, Field field) {
    return list.size() == 1 && (!list.front() || !((*list.front()).*field).has_value());
}

inline int32_t intAttr(const pugi::xml_node& row, const char* name) {
    const auto attr = row.attribute(name);
    return attr ? runtime::Value(std::string(attr.value())).toInt() : 0;
}

}  // namespace Module::rewards
