#pragma once
// "{0} and {1}" style formatting for short messages and toString texts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace engine::utils {

// Replaces, for i = 0, 1, ... in turn, every "{i}" of the current text with the
// string form of args[i]. Each pass works on the result of the previous one, and
// the argument's text is a regular-expression replacement text: "$$", "$&", "$`"
// and "$'" are interpreted as the runtime's String.replace does.
std::string formatString(std::string_view format, const std::vector<runtime::Value>& args);

template <class... A>
std::string formatString(std::string_view format, const A&... args) {
    return formatString(format, std::vector<runtime::Value>{runtime::Value(args)...});
}

}  // namespace engine::utils
