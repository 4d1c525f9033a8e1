#pragma once
// Helpers of the managers that read XML tables: rows keyed by their `id`, a
// table that cannot be read left as it was (a log line naming the owner), and
// an attribute read as a number by the runtime's conversion.
#include <cstdint>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Value.h"

namespace GameBase::SoundMgr {

// `target` becomes the table's rows by id; a table that cannot be read leaves it
// unchanged and answers false.
template <class Record, class Map>
bool readRowsById(Map& target, const std::string& file, const std::string& owner) {
    try {
        Map rows;
        XMLParser::parseItemToDic(XMLParser::recordOf<Record>(), "id", file)
            ->forEach([&](const runtime::Value&, const runtime::Value& value) {
                if (auto row = value.as<Record>()) rows[row->id] = row;
            });
        target = std::move(rows);
        return true;
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::SLOG::ERROR(owner + " table " + file + " not read: " + e.message());
        return false;
    }
}

inline int32_t numberAttr(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).as_string()));
}

}  // namespace GameBase::SoundMgr
