#pragma once
// The hero id (one owned hero, given by the server): an unsigned 32-bit number,
// the one type every hero store and message field converts to. A few messages
// carry it in 16 bits; they convert here, at the message boundary.
#include <cstdint>
#include <optional>
#include <string_view>

#include "services/common/BaseData/BaseInt.h"

namespace Socket {

using MercId = uint32_t;

// The 16 bits read unsigned, so that ids up to 65535 come through whole.
inline MercId mercIdOf(const common::BaseData::Int16& wire) { return static_cast<uint16_t>(wire.value); }
// The 16-bit form of `id`, or nothing, with a log line naming `where`, when it
// does not fit.
std::optional<common::BaseData::Int16> mercIdToInt16(MercId id, std::string_view where);

}  // namespace Socket
