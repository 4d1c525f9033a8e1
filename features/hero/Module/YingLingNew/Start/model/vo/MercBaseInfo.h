#pragma once
// One owned hero as the roster knows it (also another player's hero, or a table
// row shown at a level). The full stats live beside it, in the store's stats map.
#include <cstdint>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Record.h"

namespace Module::YingLingNew::Start::model::vo {

class MercBaseInfo : public runtime::Record {
public:
    VELMORA_RECORD(MercBaseInfo,
        (Socket::MercId, mercId),
        (int32_t, mercCfgId),
        (int32_t, mercLv),
        (int32_t, isChuZhan),
        (int32_t, pos),
        (int32_t, mercExp),
        (int32_t, tupoNum),
        (int32_t, isLock),
        (int32_t, advanLv))
};

}  // namespace Module::YingLingNew::Start::model::vo
