/*
 * Loads three hero material tables on first use and answers lookups from memory. Each init method
 * collects rows in local containers through readRows, moves them into the members once the whole
 * table is read, and only then sets its flag. A failed read leaves the members and the flag as
 * they were, so the next getter tries again. The getters call their init method themselves, so
 * callers need no set-up order.
 */
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"

#include <algorithm>
#include <functional>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff3Vo.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLCailiao::Manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;

namespace {

// "[a,b,...]": the dungeon ids, highest first; empty pieces name no dungeon.
std::vector<int32_t> idList(std::string text) {
    std::vector<int32_t> ids;
    std::string piece;
    // The added comma flushes the last piece: "[3,12,7]" is read as "3,12,7," and gives 12, 7, 3.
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
    std::stable_sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

// Walks the root's "item" rows of a table; false (logged) when it cannot be read.
bool readRows(const char* file, const char* tag, const std::function<void(const pugi::xml_node&)>& row) {
    try {
        SLOG::RE();
        auto doc = XMLParser::loadTable(file);
        // Rows handed over before an error stay with the caller, which is why the callers collect
        // into locals and discard them on false.
        for (const auto& item : doc->document_element().children("item")) row(item);
        SLOG::PE(tag);
        return true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string(file) + " not read: " + e.message());
        return false;
    }
}

}  // namespace

YLCailiaoMgr::YLCailiaoMgr() = default;
YLCailiaoMgr::~YLCailiaoMgr() = default;

void YLCailiaoMgr::init_stuff1() {
    if (_hasInitCfg1) return;
    std::vector<Chip> rows;
    if (!readRows(CHIP_TABLE, CHIP_TABLE, [&](const pugi::xml_node& item) {
            auto row = std::make_shared<Start::model::vo::MercStuff1Vo>();
            // The columns are copied by hand because the table's id goes into item_id. as_int
            // gives 0 for a missing attribute.
            row->item_id = item.attribute("id").as_int();
            row->merc_id = item.attribute("merc_id").as_int();
            row->des = item.attribute("des").value();
            rows.push_back(std::move(row));
        }))
        return;
    _stuff1 = std::move(rows);
    _hasInitCfg1 = true;
}

void YLCailiaoMgr::init_stuff2() {
    if (_hasInitCfg2) return;
    std::vector<Stuff> rows;
    std::map<int32_t, Stuff> byId;
    if (!readRows(STUFF_TABLE, STUFF_TABLE, [&](const pugi::xml_node& item) {
            auto row = std::make_shared<Start::model::vo::MercStuff2Vo>();
            XMLParser::XMLList2Object(row.get(), item);
            // dun_id is a plain member outside the record's field list, so its text is parsed here
            // after the fields are filled.
            row->dun_id = idList(item.attribute("dun_id").value());
            // The map takes its share of the row before the move below empties the pointer. On a
            // repeated id the map keeps the later row, while the list keeps both.
            byId[row->id] = row;
            rows.push_back(std::move(row));
        }))
        return;
    _stuff2 = std::move(rows);
    _stuffDic2 = std::move(byId);
    _hasInitCfg2 = true;
}

void YLCailiaoMgr::init_decompose() {
    if (_hasInitCfg3) return;
    std::vector<Decompose> rows;
    if (!readRows(DECOMPOSE_TABLE, "yingling_decompose", [&](const pugi::xml_node& item) {
            auto row = std::make_shared<Start::model::vo::MercStuff3Vo>();
            row->star = item.attribute("id").as_int();
            row->des = item.attribute("des").value();
            rows.push_back(std::move(row));
        }))
        return;
    _stuff3 = std::move(rows);
    _hasInitCfg3 = true;
}

const std::vector<YLCailiaoMgr::Chip>& YLCailiaoMgr::getStuff1() {
    init_stuff1();
    return _stuff1;
}

const std::vector<YLCailiaoMgr::Stuff>& YLCailiaoMgr::getStuff2() {
    init_stuff2();
    return _stuff2;
}

// Null for an unknown id, and also when the table could not be read.
YLCailiaoMgr::Stuff YLCailiaoMgr::getStuffById(int32_t id) {
    init_stuff2();
    auto it = _stuffDic2.find(id);
    return it == _stuffDic2.end() ? nullptr : it->second;
}

const std::vector<YLCailiaoMgr::Decompose>& YLCailiaoMgr::getDecomposeCfg() {
    init_decompose();
    return _stuff3;
}

std::vector<int32_t> YLCailiaoMgr::getDecomposeStar() {
    std::vector<int32_t> stars;
    for (const auto& row : getDecomposeCfg()) stars.push_back(row->star);
    return stars;
}

// The last row with the star wins, unlike heroOfChip, which stops at the first match. No match
// gives an empty string.
std::string YLCailiaoMgr::getDecomposeDes(int32_t star) {
    std::string des;
    for (const auto& row : getDecomposeCfg())
        if (row->star == star) des = row->des;
    return des;
}

bool YLCailiaoMgr::isEnough(const Chip&) const { return false; }

int32_t YLCailiaoMgr::get_new() {
    for (const auto& row : getStuff1())
        if (isEnough(row)) return 1;
    return 0;
}

// 0 stands for an unknown item as well as for a row without a merc_id.
int32_t YLCailiaoMgr::heroOfChip(int32_t itemId) {
    for (const auto& row : getStuff1())
        if (row->item_id == itemId) return row->merc_id;
    return 0;
}

}  // namespace Module::YingLingNew::YLCailiao::Manager
