/*
 * Takes the chosen heroes out of the account's hero list and builds the frames that tell the
 * client. It goes through the choice twice: the first pass only checks, the second removes, so a
 * refusal leaves the list untouched. An empty result means refusal, and the caller grants the
 * material counted in `given`.
 */
#include "server/game/HeroMaterials.h"

#include <algorithm>
#include <memory>

#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "net/Socket/yinglingCmd/SCMD1500.h"
#include "net/Socket/yinglingCmd/SCMD1500Info.h"
#include "net/Socket/yinglingCmd/SCMD1502.h"
#include "net/Socket/yinglingCmd/SCMD1502Merc.h"
#include "net/Socket/yinglingCmd/SCMD1523.h"
#include "net/Socket/yinglingCmd/SCMD1523Info.h"
#include "server/game/MessageData.h"

namespace server::game {

namespace msg = Socket::yinglingCmd;

std::vector<std::vector<uint8_t>> HeroMaterials::decompose(msg::SCMD1500& heroes, const msg::CCMD1523& request,
                                                           std::string& note, int32_t& given) {
    int32_t gone = 0;
    auto& list = heroes.a_mercList;
    auto find = [&list](int32_t id) {
        return std::find_if(list.begin(), list.end(),
                            [id](const auto& hero) { return hero && hero->a_mercId == static_cast<uint32_t>(id); });
    };
    // One hero that may not go refuses the whole choice, before anything changes.
    for (int32_t id : request.a_mercList) {
        auto at = find(id);
        // The end test comes first because the others read the hero found. The first reason that
        // applies is the one noted.
        const char* why = at == list.end()                      ? "unknown"
                          : valueOf((*at)->h_lock) != 0         ? "locked"
                          : valueOf((*at)->d_chuzhan) != 0      ? "in the line-up"
                          : valueOf((*at)->c_lv) != FIRST_LEVEL ? "above level 1"
                                                                : nullptr;
        if (why) {
            note = "decomposition refused: hero " + std::to_string(id) + " is " + why;
            given = 0;
            return {};
        }
    }
    // The client merges a hero list into its own, so the gone heroes are named apart.
    auto removed = std::make_shared<msg::SCMD1502>();
    removed->a_mercList.clear();
    // With the choice 7, 7 both entries pass the check above, the first removes the hero and the
    // second finds nothing. One hero is counted and one material given, noted as "1 of 2".
    for (int32_t id : request.a_mercList) {
        auto at = find(id);
        if (at == list.end()) continue;  // named twice
        auto named = std::make_shared<msg::SCMD1502Merc>();
        // The id is copied before the erase, which invalidates `at`.
        named->a_mercId = (*at)->a_mercId;
        removed->a_mercList.push_back(named);
        list.erase(at);
        ++gone;
    }
    note = std::to_string(gone) + " of " + std::to_string(request.a_mercList.size()) + " heroes decomposed";
    auto rewards = std::make_shared<msg::SCMD1523>();
    rewards->a_arr.clear();
    given = gone;
    // An empty choice is not refused: it still gives three frames, with no material in the last.
    if (gone > 0) {
        auto item = std::make_shared<msg::SCMD1523Info>();
        item->a_id = Socket::Int16(DECOMPOSE_MATERIAL);
        item->b_num = gone;
        rewards->a_arr.push_back(item);
    }
    // The materials' frame must stay last, since the caller holds that one back until the bag is
    // filled.
    return {frameOf(removed), frameOf(std::make_shared<msg::SCMD1500>(heroes)), frameOf(rewards)};
}

}  // namespace server::game
