/*
 * A plain record for one list entry, with named values for its state field.
 */
#pragma once
// One entry of the hidden-dungeon list (message 2008).
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace Module::Copy::Hide::model {

class HideVo : public runtime::Record {
public:
    // The states run from 1 to 3, so a state of 0 matches none of them.
    static constexpr int32_t STATE_NOT_OPEN = 1;
    static constexpr int32_t STATE_NOT_SEARCH = 2;
    static constexpr int32_t STATE_SERCHED = 3;

    VELMORA_RECORD(HideVo, (int32_t, copyId), (std::string, name), (int32_t, lev), (std::string, discover),
                   (int32_t, state))
};

}  // namespace Module::Copy::Hide::model
