/*
 * Reads the band table into a map on first need and hands out one activity's bands, checks whether
 * a diamond activity runs, and splits a ranking reply into list rows and the player's own record.
 * A set _diamondRankDic means that a read was tried, not that it gave rows. rowsOf uses no member,
 * so the ranking page can run it on the same reply again and get the same result.
 */
#include "features/rank/Module/diamondRankReward/model/DiamondRankRewardManager.h"

#include <charconv>
#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/rank/Module/diamondRankReward/vo/DiamondRankRewardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/rankCmd/SCMD1306.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "platform/runtime/lang/Error.h"

namespace Module::diamondRankReward::model {

using GameBase::Log::controller::SLOG;

namespace {

// A whole decimal number, else 0 ("12x", "" and out-of-range texts).
int32_t intAttr(const pugi::xml_node& row, const char* name) {
    // Blanks are cut because from_chars takes none in front and the end check below refuses those
    // behind: " 12 " gives 12. A missing attribute reads as "" and so gives 0.
    std::string_view text = row.attribute(name).as_string();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

DiamondRankRewardManager::DiamondRankRewardManager() = default;
DiamondRankRewardManager::~DiamondRankRewardManager() = default;

void DiamondRankRewardManager::initDiamondRankRewards() {
    SLOG::RE();
    // Set before the read, so a table that can't be read leaves an empty map and getOneActivityArr
    // doesn't try the file again on each call.
    _diamondRankDic.emplace();
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(FILE);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("table ") + FILE + " not read: " + e.message());
    }
    if (doc) {
        // Rows with the same activity and lowest rank share one key, such as "86_1", and the later
        // row replaces the earlier one.
        for (const auto& item : doc->document_element().children("item")) {
            auto band = std::make_shared<vo::DiamondRankRewardVo>();
            band->activityId = intAttr(item, "activityId");
            band->type = band->activityId;
            band->minRank = intAttr(item, "minRank");
            band->maxRank = intAttr(item, "maxRank");
            band->libaoId = intAttr(item, "libaoId");
            band->desc = item.attribute("desc").as_string();
            (*_diamondRankDic)[std::to_string(band->activityId) + "_" + std::to_string(band->minRank)] = band;
        }
    }
    SLOG::PE(FILE);
}

std::vector<DiamondRankRewardManager::Band> DiamondRankRewardManager::getOneActivityArr(int32_t activityId) {
    if (!_diamondRankDic) initDiamondRankRewards();
    std::vector<Band> out;
    // The map compares its keys as text, so "86_11" comes before "86_4": the result is not in rank
    // order.
    for (const auto& [key, band] : *_diamondRankDic)
        if (band->activityId == activityId) out.push_back(band);
    return out;
}

bool DiamondRankRewardManager::isHasDiamondActivity() const {
    const auto& welfare = *Module::Welfare::module::WelfareManager::getInstance();
    for (int32_t id : {33, 34, DIAMOND_RECHANGE_ID, DIAMOND_CONSUME_ID, DIAMOND_LIANJIN_CONSUME_ID, DIAMOND_DREAM_ID,
                       DIAMOND_SHOP_ID})
        if (welfare.activityIsBegin(id)) return true;
    return false;
}

DiamondRankRewardManager::Shown DiamondRankRewardManager::rowsOf(
    const std::shared_ptr<Socket::rankCmd::SCMD1306>& reply, int32_t playerId) {
    Shown shown;
    if (reply) {
        shown.rows.reserve(reply->c_rankList.size() + SHOWN_PLACES);
        for (const auto& node : reply->c_rankList) shown.rows.push_back(node);
    }
    if (!shown.rows.empty()) {
        const Node& last = shown.rows.back();
        const bool mine =
            last && last->b_userId && last->b_userId->value == playerId && last->a_rank && last->a_rank->value > 0;
        if (mine) {
            // last refers into rows, so the record has to be copied out before pop_back ends that
            // reference.
            shown.own = last;
            shown.rows.pop_back();
        } else {
            shown.ownMissing = true;
        }
    }
    // With three rows left the fillers get the places 4 to 10. They carry a place but no user id,
    // which is how DiamondRankItem tells them from players. A null or empty reply gives ten
    // fillers; a longer list is not cut.
    while (shown.rows.size() < SHOWN_PLACES) {
        auto filler = std::make_shared<Socket::rankCmd::SCMD1306Node>();
        filler->a_rank = Socket::Int16(static_cast<int32_t>(shown.rows.size() + 1));
        shown.rows.push_back(filler);
    }
    return shown;
}

}  // namespace Module::diamondRankReward::model
