#pragma once
// Reads an XML table of the growth screens into typed records, one per child of
// the root (or per child of one element name). A table that cannot be read is
// logged and gives no rows; a row whose text does not fit its record is logged
// and skipped.
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::common {

// `eachRow(std::shared_ptr<T>)` for every row, in file order; false when the file was not read.
template <class T, class Fn>
bool readTableRows(const std::string& file, const char* element, Fn&& eachRow) {
    using GameBase::Log::controller::SLOG;
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(file);
    } catch (const runtime::Error& e) {
        SLOG::ERROR("table " + file + " not read: " + e.message());
        return false;
    }
    for (const auto& row : doc->document_element().children()) {
        if (row.type() != pugi::node_element || (element && std::string(row.name()) != element)) continue;
        auto record = std::make_shared<T>();
        try {
            GameBase::SoundMgr::XMLParser::XMLList2Object(record.get(), row);
        } catch (const runtime::Error& e) {
            SLOG::ERROR("table " + file + ": row skipped: " + e.message());
            continue;
        }
        eachRow(record);
    }
    return true;
}

}  // namespace Module::YingLingNew::common
