/*
 * Declares the data row that LoginProxy reads from the role table, where id serves as the key of
 * its dictionary.
 */
#pragma once
// One role-creation choice of "login_select_role.xml".
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::Login::model {

class SelectRoleCfg : public runtime::Record {
public:
    VELMORA_RECORD(SelectRoleCfg,
        (int32_t, id),
        (int32_t, cfg),
        (std::string, name),
        (std::string, des),
        (std::string, des2))
};

}  // namespace GameBase::Login::model
