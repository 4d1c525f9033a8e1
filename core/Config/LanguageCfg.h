#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Config {

// One text of the text table.
class LanguageCfg : public runtime::Record {
public:
    int32_t id = 0;
    std::optional<std::string> name;

    std::string className() const override { return "LanguageCfg"; }
    const runtime::FieldTable& fields() const override { return table(); }
    static const runtime::FieldTable& table() {
        static const runtime::FieldTable t =
            runtime::FieldTable().field("id", &LanguageCfg::id).field("name", &LanguageCfg::name);
        return t;
    }
};

}  // namespace Config
