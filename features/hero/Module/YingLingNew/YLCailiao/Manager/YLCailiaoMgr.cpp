#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLCailiao::Manager {

using GameBase::Log::controller::SLOG;

namespace {

// "[a,b,...]": the dungeon ids in table order; empty pieces are skipped.
std::vector<int32_t> idList(std::string text) {
    std::vector<int32_t> ids;
    std::string piece;
    text += ',';
    for (char c : text) {
        if (c == '[' || c == ']' || c == ' ') continue;
        if (c != ',') {
            piece += c;
            continue;
        }
        if (!piece.empty()) ids.push_back(runtime::toInt32(runtime::stringToNumber(piece)));
        piece.clear();
    }
    return ids;
}
}  // namespace

YLCailiaoMgr::YLCailiaoMgr() = default;

YLCailiaoMgr::Stuff YLCailiaoMgr::getStuffById(int32_t id) {
    if (!mStuffRead) {
        try {
            auto doc = GameBase::SoundMgr::XMLParser::loadTable(STUFF_TABLE);
            std::map<int32_t, Stuff> rows;
            for (const auto& item : doc->document_element().children("item")) {
                auto row = std::make_shared<Start::model::vo::MercStuff2Vo>();
                GameBase::SoundMgr::XMLParser::XMLList2Object(row.get(), item);
                row->dun_id = idList(item.attribute("dun_id").value());
                rows[row->id] = std::move(row);
            }
            mStuffs = std::move(rows);
            mStuffRead = true;
        } catch (const runtime::Error& e) {
            SLOG::ERROR(std::string("material source table not read: ") + e.message());
        }
    }
    auto it = mStuffs.find(id);
    return it == mStuffs.end() ? nullptr : it->second;
}

}  // namespace Module::YingLingNew::YLCailiao::Manager
