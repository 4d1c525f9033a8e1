#pragma once
// One part list of the composed role names ("randname.xml"), keyed by `type`.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Record.h"

namespace GameBase::Login::model {

class RandName : public runtime::Record {
public:
    VELMORA_RECORD(RandName,
        (int32_t, id),
        (std::string, type),
        (std::shared_ptr<runtime::Array>, content))

    // A random entry, "" when the list is empty.
    std::string getContent() const;
};

}  // namespace GameBase::Login::model
