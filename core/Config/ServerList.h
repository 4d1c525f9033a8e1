#pragma once
// The server list that the login screens fetch and cache; its records are theirs.
#include "platform/runtime/lang/Value.h"

namespace Config {

class ServerList {
public:
    static inline runtime::Value list = runtime::Value::array();
};

}  // namespace Config
