/*
 * Prices a role's fairy draws and hands out their results. The prices come from a served XML
 * table, one map for each mode, and the results from a list built once out of the data's replies.
 * A draw walks that list twice: first on local copies to add up the price, then, if the purse
 * covers it, on the members, moving the role along and building the new items. The purse is not
 * changed here; the cost goes back to the caller. The place in the list and the position are the
 * state that save and load carry.
 */
#include "server/game/FairyDraws.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>

#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "net/Socket/fairyCmd/SCMD4501Info.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/itemCmd/SCMDItemBase.h"
#include "server/game/AccountState.h"
#include "server/game/WorldIds.h"
#include "server/game/GameData.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace {

// A drawn fairy comes marked new, as a fresh item of the bag.
constexpr int32_t STATE_NEW = 1;

}  // namespace

FairyCosts FairyCosts::load(const std::string& dataFolder) {
    FairyCosts costs;
    pugi::xml_document doc;
    if (!readServedTable((std::filesystem::path(dataFolder) / TABLE).string(), doc)) return costs;
    for (const auto& row : doc.document_element().children("item")) {
        const int32_t pos = row.attribute("id").as_int();
        // A row of any mode but gold, one without a mode included, goes to the diamond prices.
        if (row.attribute("mode").as_int() == MODE_GOLD)
            costs.gold[pos] = row.attribute("gold").as_llong();
        else
            costs.diamonds[pos] = row.attribute("diamond").as_llong();
    }
    return costs;
}

// The costs are held by reference and must outlive this object. A null script leaves the list
// empty, so draw() refuses; a null start puts the role on position 0.
FairyDraws::FairyDraws(const ReplyFrames* script, const Socket::fairyCmd::SCMD4500* start, const FairyCosts& costs)
    : mCosts(costs), mPos(start ? valueOf(start->a_pos) : 0) {
    if (script)
        for (const auto& frame : *script) {
            const auto* results = frame.id == Socket::fairyCmd::SCMD4501::CMD
                                      ? dynamic_cast<const Socket::fairyCmd::SCMD4501*>(frame.message.get())
                                      : nullptr;
            if (!results) continue;
            for (const auto& info : results->a_list)
                if (info) mScript.emplace_back(valueOf(info->a_cfg), valueOf(info->b_pos));
        }
}

FairyDraws::Draw FairyDraws::draw(int32_t mode, int32_t times, int64_t gold, int64_t diamonds, WorldIds& ids) {
    Draw out;
    if ((mode != MODE_GOLD && mode != MODE_DIAMOND) || (times != ONE && times != TWELVE)) {
        out.code = CODE_REFUSED;
        out.refused = "没有这种抽取。";
        return out;
    }
    if (mScript.empty()) {
        out.code = CODE_REFUSED;
        out.refused = "暂时无法抽取。";
        return out;
    }
    // The cost of each draw is that of the position it starts from.
    const auto& prices = mode == MODE_GOLD ? mCosts.gold : mCosts.diamonds;
    int64_t cost = 0;
    int32_t pos = mPos;
    size_t next = mNext;
    // Pricing runs on copies, so a refusal leaves the role where it was. With gold prices of 100
    // at position 1 and 200 at position 2, and a script of two results reaching 2 and then 1,
    // twelve draws from position 1 cost 6 x 100 + 6 x 200 = 1800. A negative price counts as 0.
    for (int32_t n = 0; n < times; ++n) {
        if (auto price = prices.find(pos); price != prices.end()) cost += std::max<int64_t>(0, price->second);
        pos = mScript[next].second;
        next = (next + 1) % mScript.size();
    }
    if (cost > (mode == MODE_GOLD ? gold : diamonds)) {
        out.code = mode == MODE_GOLD ? CODE_NO_GOLD : CODE_NO_DIAMONDS;
        out.refused = "货币不足，无法抽取。";
        return out;
    }
    (mode == MODE_GOLD ? out.gold : out.diamonds) = cost;
    out.results = std::make_shared<Socket::fairyCmd::SCMD4501>();
    out.results->a_list.clear();
    // These steps must advance exactly as the pricing walk did, or the role would pay for other
    // positions than it passes.
    for (int32_t n = 0; n < times; ++n) {
        const auto [cfg, reached] = mScript[mNext];
        mNext = (mNext + 1) % mScript.size();
        mPos = reached;
        auto info = std::make_shared<Socket::fairyCmd::SCMD4501Info>();
        info->a_cfg = common::BaseData::Int16(static_cast<int16_t>(cfg));
        info->b_pos = common::BaseData::Int8(static_cast<int8_t>(reached));
        out.results->a_list.push_back(info);
        auto item = std::make_shared<Socket::itemCmd::SCMDItemBase>();
        // Ids are taken only after the purse check, so a refused draw uses none up.
        item->a_world_id = ids.next();
        item->b_cfg_id = common::BaseData::Int16(static_cast<int16_t>(cfg));
        item->e_state = common::BaseData::Int8(static_cast<int8_t>(STATE_NEW));
        item->f_stack_num = common::BaseData::Int16(1);
        item->g_strong = common::BaseData::Int16(1);
        item->i_attri.clear();
        out.items.push_back(item);
    }
    return out;
}

std::shared_ptr<Socket::fairyCmd::SCMD4500> FairyDraws::positionAnswer() const {
    auto answer = std::make_shared<Socket::fairyCmd::SCMD4500>();
    answer->a_pos = common::BaseData::Int8(static_cast<int8_t>(mPos));
    return answer;
}

void FairyDraws::save(StateWriter& out) const {
    out.number(int64_t(mNext));
    out.number(mPos);
}

// Reads the two numbers in the order save() wrote them; a change to one must be made in both.
void FairyDraws::load(StateReader& in) {
    const int64_t next = in.number();
    mNext = next < 0 || size_t(next) > mScript.size() ? 0 : size_t(next);
    mPos = in.int32();
}

}  // namespace server::game
