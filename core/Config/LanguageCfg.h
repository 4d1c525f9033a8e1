#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Config {

// One text of the text table.
class LanguageCfg : public runtime::Record {
public:
    VELMORA_RECORD(LanguageCfg,
        (int32_t, id),
        (std::optional<std::string>, name))
};

}  // namespace Config
