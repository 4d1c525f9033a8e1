/*
 * Parses the whole text with nlohmann::json, then copies the resulting tree recursively into
 * runtime values, so malformed text is rejected before any value is built.
 */
#include "platform/runtime/lang/JSON.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/lang/Error.h"

namespace runtime {

namespace {

Value toValue(const nlohmann::json& j, int depth) {
    // The root is depth 0. A number inside 64 nested arrays sits at depth 64 and passes; inside 65
    // it throws.
    if (depth > JSON::MAX_DEPTH) throw RangeError("JSON nested too deeply");
    switch (j.type()) {
        case nlohmann::json::value_t::object: {
            Map map;
            for (auto it = j.begin(); it != j.end(); ++it) map[it.key()] = toValue(it.value(), depth + 1);
            return Value::object(std::move(map));
        }
        case nlohmann::json::value_t::array: {
            Array items;
            items.reserve(j.size());
            for (const auto& item : j) items.push_back(toValue(item, depth + 1));
            return Value::array(std::move(items));
        }
        case nlohmann::json::value_t::string: return Value(j.get<std::string>());
        case nlohmann::json::value_t::boolean: return Value(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        // Integers become doubles too, so those beyond 2^53 may be rounded.
        case nlohmann::json::value_t::number_float: return Value(j.get<double>());
        default: return Value::null();
    }
}

}  // namespace

Value JSON::parse(const std::string& text) {
    // The false turns off the library's exceptions; a failed parse gives a discarded value
    // instead.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Error("Error #1132: Invalid JSON parse input.", 1132);
    return toValue(json, 0);
}

}  // namespace runtime
