#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::GameMain::vo {

// The figure index of one hero configuration in the battle scene.
class RoleIndexCfg : public runtime::Record {
public:
    int32_t id = 0;
    int32_t index = 0;

    std::string className() const override { return "RoleIndexCfg"; }
    const runtime::FieldTable& fields() const override { return table(); }
    static const runtime::FieldTable& table() {
        static const runtime::FieldTable t =
            runtime::FieldTable().field("id", &RoleIndexCfg::id).field("index", &RoleIndexCfg::index);
        return t;
    }
};

}  // namespace GameBase::GameMain::vo
