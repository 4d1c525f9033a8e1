#include "features/welfare/Module/Welfare/module/TableRows.h"

#include <cmath>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::Welfare::module {

int32_t TableRows::Row::integer(const char* name) const {
    auto attr = mNode.attribute(name);
    if (!attr) return 0;
    const double n = runtime::stringToNumber(attr.value());
    return std::isnan(n) ? 0 : runtime::toInt32(n);
}

std::string TableRows::Row::text(const char* name) const { return mNode.attribute(name).value(); }

void TableRows::eachItem(const char* file, const std::function<void(const Row&)>& each) {
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(file);
        for (const auto& node : doc->document_element().children("item")) each(Row(node));
    } catch (const runtime::Error& e) {
        GameBase::Log::controller::SLOG::ERROR(std::string("welfare table ") + file + " not read: " + e.message());
    }
}

}  // namespace Module::Welfare::module
