/*
 * Loads a table and hands its root's child elements to a callback one at a time; both public
 * readers go through rows(), which holds the document for the whole loop.
 */
#include "features/welfare/Module/Welfare/module/TableRows.h"

#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::Welfare::module {

int32_t TableRows::Row::integer(const char* name) const {
    auto attr = mNode.attribute(name);
    if (!attr) return 0;
    // The text goes through a double, so "abc" is caught as NaN and gives 0.
    const double n = runtime::stringToNumber(attr.value());
    return std::isnan(n) ? 0 : runtime::toInt32(n);
}

std::string TableRows::Row::text(const char* name) const { return mNode.attribute(name).value(); }

void TableRows::eachItem(const char* file, const std::function<void(const Row&)>& each) { rows(file, "item", each); }

void TableRows::eachChild(const char* file, const std::function<void(const Row&)>& each) { rows(file, nullptr, each); }

void TableRows::rows(const char* file, const char* element, const std::function<void(const Row&)>& each) {
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        // A Row only refers to this loop's node, so a callback must copy what it needs.
        for (const auto& node : doc->document_element().children())
            if (node.type() == pugi::node_element && (!element || std::string_view(node.name()) == element))
                each(Row(node));
    } catch (const runtime::Error& e) {
        // An Error thrown by the callback also lands here and ends the reading; rows already
        // delivered stay delivered.
        GameBase::Log::controller::SLOG::ERROR(std::string("welfare table ") + file + " not read: " + e.message());
    }
}

}  // namespace Module::Welfare::module
