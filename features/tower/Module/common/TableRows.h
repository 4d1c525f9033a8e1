#pragma once
// The rows of one tower table in file order. A table that cannot be read is
// logged and gives no rows, so a mode without its table shows nothing rather
// than failing.
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Error.h"

namespace Module::tower {

template <class Row>
std::vector<std::shared_ptr<Row>> tableRows(const std::string& file,
                                            const GameBase::SoundMgr::XMLParser::FieldSpecs& specs = {}) {
    using GameBase::SoundMgr::XMLParser;
    std::vector<std::shared_ptr<Row>> rows;
    try {
        GameBase::Log::controller::SLOG::RE();
        auto doc = XMLParser::loadTable(file);
        for (const auto& item : doc->document_element().children()) {
            if (item.type() != pugi::node_element) continue;
            auto row = std::make_shared<Row>();
            XMLParser::XMLList2Object(row.get(), item, specs);
            rows.push_back(std::move(row));
        }
        GameBase::Log::controller::SLOG::PE(file);
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::SLOG::ERROR("tower table " + file + " not read: " + e.message());
        rows.clear();
    }
    return rows;
}

}  // namespace Module::tower
