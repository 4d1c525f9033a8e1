/*
 * Joins two sources: the title table, which gives names, colours and attributes, and the last
 * server messages, which say who holds which title. A query walks a stored message, looks each
 * entry up in the table by type and id, and builds coloured text runs or a list of holders.
 * Entries that are null, or whose title the table lacks, are left out of the text runs, so a
 * result can be shorter than the message. The messages are set from outside and are null until a
 * first reply, which the queries accept.
 */
#include "features/rank/Module/title/manager/TitleMgr.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/rank/Module/title/vo/TitleInfoVo.h"
#include "net/Socket/itemCmd/SCMDItemAttri.h"
#include "net/Socket/title/SCMD4800.h"
#include "net/Socket/title/SCMD4803.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Consts/Color.h"

namespace Module::title::manager {

using GameBase::Log::controller::SLOG;

namespace {

// A whole decimal number, else 0.
int32_t intAttr(const pugi::xml_node& row, const char* name) {
    std::string_view text = row.attribute(name).as_string();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    // from_chars takes no leading blanks and no plus sign, so the blanks are cut off above. " 12 "
    // gives 12, while "12a", "+5", an empty text and a number too large for 32 bits all give 0.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

runtime::Value entry(const std::string& text, int32_t grade) {
    return runtime::Value::object(
        {{"text", runtime::Value(text)},
         {"color", runtime::Value(static_cast<double>(common::Consts::Color::StarColor(grade)))}});
}

// Message fields are pointers that can be null; a missing field counts as 0.
int32_t valueOf(const auto& field) { return field ? field->value : 0; }

int32_t typeOf(const auto& title) { return title ? valueOf(title->a_titleType) : 0; }

}  // namespace

TitleMgr::TitleMgr() { loadTable(); }
TitleMgr::~TitleMgr() = default;

void TitleMgr::loadTable() {
    SLOG::RE();
    titleDic.clear();
    std::shared_ptr<pugi::xml_document> doc;
    // A table that can't be read is logged and leaves the dictionary empty. The object still gets
    // built, and the lookups then find no row.
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(FILE);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("table ") + FILE + " not read: " + e.message());
    }
    if (doc) {
        for (const auto& item : doc->document_element().children("item")) {
            auto row = std::make_shared<vo::TitleInfoVo>();
            row->id = intAttr(item, "id");
            row->titleType = intAttr(item, "titleType");
            row->titleId = intAttr(item, "titleId");
            row->titleName = item.attribute("titleName").as_string();
            row->minRank = intAttr(item, "minRank");
            row->maxRank = intAttr(item, "maxRank");
            row->attrType = item.attribute("attrType").as_string();
            row->attrValue = intAttr(item, "attrValue");
            row->titleColor = intAttr(item, "titleColor");
            row->desc = item.attribute("desc").as_string();
            // The lookup searches for "type_titleId", so uid() has to build its key in the same
            // form. Of two rows with the same key the later one stays.
            titleDic[row->uid()] = row;
        }
    }
    SLOG::PE(FILE);
}

TitleMgr::Row TitleMgr::getTitleBuyTypeAndId(int32_t type, int32_t titleId) const {
    // Type 2 with title 15 is looked up as "2_15". The underscore keeps pairs such as 1 with 23
    // and 12 with 3 apart. An unknown pair gives null, which callers have to test for.
    auto it = titleDic.find(std::to_string(type) + "_" + std::to_string(titleId));
    return it == titleDic.end() ? nullptr : it->second;
}

runtime::Array TitleMgr::getMyTitle() const {
    runtime::Array out;
    if (!scmd4800) return out;
    const auto& own = scmd4800->a_myTitleLis;
    const size_t count = own.size();
    size_t at = 0;
    for (const auto& title : own) {
        // Counted before the skips below, so that it gives the position in the stored list and not
        // among the titles shown.
        ++at;
        if (!title) continue;
        auto row = getTitleBuyTypeAndId(valueOf(title->a_titleType), valueOf(title->b_titleId));
        if (!row) continue;
        // The separator follows every title but the stored list's last, shown or not.
        out.push_back(entry(at < count ? row->titleName + SEPARATOR : row->titleName, row->titleColor));
    }
    return out;
}

// Wraps the one attribute in a message object because the item module's formatter takes a list of
// those; attribute texts thus come from the same formatter as there.
std::string TitleMgr::attrText(const vo::TitleInfoVo& row) {
    auto attri = std::make_shared<Socket::itemCmd::SCMDItemAttri>();
    attri->type = Socket::Int8(Module::Item::Main::ItemManager::des_to_type(row.attrType));
    attri->value = Socket::Int16(row.attrValue);
    return Module::Item::Main::ItemManager::getInstance()->get_attri_format({attri});
}

runtime::Array TitleMgr::getMyAttrs() {
    runtime::Array out;
    if (!scmd4800) return out;
    auto& own = scmd4800->a_myTitleLis;
    // Works on the stored message itself through a reference, hence the method isn't const. The
    // stable sort keeps titles of the same type in their earlier order, and a null entry sorts as
    // type 0.
    std::stable_sort(own.begin(), own.end(), [](const auto& a, const auto& b) { return typeOf(a) < typeOf(b); });
    for (const auto& title : own) {
        if (!title) continue;
        auto row = getTitleBuyTypeAndId(valueOf(title->a_titleType), valueOf(title->b_titleId));
        if (!row) continue;
        out.push_back(entry(attrText(*row), row->titleColor));
    }
    return out;
}

std::optional<std::vector<TitleMgr::Holder>> TitleMgr::getShowItemInfos() const {
    if (!scmd4803 || scmd4803->a_titleRankList.empty()) return std::nullopt;
    std::vector<Holder> out;
    for (const auto& row : scmd4803->a_titleRankList) {
        // A null row or a missing rank counts as place 0 and so falls outside the range.
        const int32_t place = row ? valueOf(row->b_rank) : 0;
        // Place 4 passes here and in getTourToTenTitleByType as well: here it is the one row that
        // stands for the band, there it is the band's first name.
        if (place >= 1 && place <= 4) out.push_back(row);
    }
    return out;
}

std::optional<std::vector<TitleMgr::Holder>> TitleMgr::getTourToTenTitleByType(int32_t type) const {
    // No holders at all gives nullopt, while holders without a match for this type give an empty
    // list; callers have to handle both.
    if (!scmd4803 || scmd4803->a_titleRankList.empty()) return std::nullopt;
    std::vector<Holder> out;
    for (const auto& row : scmd4803->a_titleRankList) {
        if (!row || valueOf(row->a_titleType) != type) continue;
        const int32_t place = valueOf(row->b_rank);
        if (place >= 4 && place <= 10) out.push_back(row);
    }
    return out;
}

runtime::Array TitleMgr::getPlayerTitleById(int32_t playerId) const {
    runtime::Array out;
    if (!scmd4803) return out;
    bool typeThreeShown = false;
    for (const auto& holder : scmd4803->a_titleRankList) {
        if (!holder || valueOf(holder->d_playerId) != playerId) continue;
        const int32_t type = valueOf(holder->a_titleType);
        // For this type d_playerId carries a guild's id, as getPlayerTitleByFamilyId reads it.
        // Without the skip a player whose id equals a guild's number would be shown that guild's
        // title.
        if (type == GUILD_TYPE) continue;
        // At most one title of type 3 is shown for a player, the first in message order that has a
        // table row.
        if (type == 3 && typeThreeShown) continue;
        auto row = getTitleBuyTypeAndId(type, valueOf(holder->c_titleId));
        if (!row) continue;
        // Set after the lookup, so a type 3 entry missing from the table doesn't use up the single
        // place: if the first is unknown and the second known, the second is shown.
        if (type == 3) typeThreeShown = true;
        out.push_back(entry(row->titleName + SEPARATOR, row->titleColor));
    }
    return out;
}

runtime::Array TitleMgr::getPlayerTitleByFamilyId(int32_t guildId) const {
    runtime::Array out;
    if (!scmd4803) return out;
    for (const auto& holder : scmd4803->a_titleRankList) {
        if (!holder || valueOf(holder->a_titleType) != GUILD_TYPE || valueOf(holder->d_playerId) != guildId) continue;
        auto row = getTitleBuyTypeAndId(GUILD_TYPE, valueOf(holder->c_titleId));
        if (row) out.push_back(entry(row->titleName + SEPARATOR, row->titleColor));
    }
    return out;
}

}  // namespace Module::title::manager
