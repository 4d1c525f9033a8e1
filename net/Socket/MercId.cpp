/*
 * Narrows an id by keeping its bits: 40000 is stored as -25536, which mercIdOf reads back as
 * 40000, while 65536 gives nothing.
 */
#include "net/Socket/MercId.h"

#include <string>

#include "net/Socket/NetLog.h"

namespace Socket {

std::optional<common::BaseData::Int16> mercIdToInt16(MercId id, std::string_view where) {
    if (id > UINT16_MAX) {
        netLog("hero id " + std::to_string(id) + " does not fit the 16 bits of " + std::string(where));
        return std::nullopt;
    }
    return common::BaseData::Int16(static_cast<int16_t>(static_cast<uint16_t>(id)));
}

}  // namespace Socket
