#pragma once
// The rules the material pages and the hero bag's tabs share: the fragment
// state and order, the decomposition picks (who may be picked, select-all,
// the refresh prune, the request), the filters of the decomposition list and
// the reason the bag shows for a hero. The bag counts come from the item
// store, which lives above this library, so fragment counts are given.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercInitCfgVo;
class MercStuff1Vo;
class MercStuff2Vo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::YLCailiao::Manager {

// Fragments of one row: the bag's count and the item definition's `is_stack`;
// `needed` below 1 when the definition is missing or not stackable.
struct ChipCount {
    int32_t owned = 0;
    int32_t needed = 0;
};

// A fragment row with its hero and counts, as the fragment page and bag tab show it.
struct ChipLine {
    std::shared_ptr<Start::model::vo::MercStuff1Vo> row;
    std::shared_ptr<Start::model::vo::MercInitCfgVo> hero;
    ChipCount count;
    int32_t state = 0;
};

// What the decompose button does with the picks.
struct DecomposeWalk {
    std::vector<int32_t> retained;  // the picks that are still owned and decomposable, in pick order
    bool confirm = false;           // a picked hero of star 4 or more asks first
};

class YLCailiaoRules {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using CountOf = std::function<ChipCount(int32_t itemId)>;

    YLCailiaoRules() = delete;

    // ---- fragments ----
    // 2 ready to compose, 1 some owned, 0 none. A row without a usable
    // definition never reads as ready.
    static int32_t chipState(ChipCount count);
    // Heroes one touch composes: owned ÷ needed, 0 without a usable definition.
    static int32_t composeCount(ChipCount count);
    // -1 puts a first: ready first, then higher star, then higher cost; never 0.
    static int32_t sortChip(const ChipLine& a, const ChipLine& b);
    // The owned fragment rows in table order (rows whose hero is missing are
    // skipped with a log line), and the same rows in list order.
    static std::vector<ChipLine> ownedChips(const CountOf& countOf);
    static std::vector<ChipLine> sortedChips(std::vector<ChipLine> lines);
    // Asks for as many heroes as the fragments allow (1215); false, sending
    // nothing, when they allow none.
    static bool compose(const ChipLine& line);
    // The award tip of the last composition, on "merc_stuff_cp_success".
    static void showComposed();

    // ---- growth materials ----
    using Stuff = std::shared_ptr<Start::model::vo::MercStuff2Vo>;
    using ItemCountOf = std::function<int32_t(int32_t itemId)>;
    // Owned of a material row: items (type 1) from the bag, heroes (other
    // types) those neither in the line-up nor lent out.
    static int32_t stuffCount(const Stuff& row, const ItemCountOf& itemCount);
    // The owned material rows of filter `type` (1 all, 2 and 3 by `show_type`), in table order.
    static std::vector<Stuff> stuffList(int32_t type, const ItemCountOf& itemCount);

    // ---- decomposition ----
    static bool decomposable(const Merc& merc);
    // Every owned hero kept by filter `type` (1 all, 2 stars 3-5, 3 stars 1-2,
    // 4 materials and out-of-range stars), in the decomposition order.
    static std::vector<Merc> decomposeList(int32_t type);
    // The select-all picks of a list: unlocked, decomposable, star below 4, rank 0.
    static std::vector<int32_t> selectAllIds(const std::vector<Merc>& list);
    // Picks that still name an owned hero.
    static int32_t pickCount(const std::vector<int32_t>& picks);
    // Adds or removes one pick.
    static void toggle(std::vector<int32_t>& picks, int32_t mercId);
    // The bag's refresh: picks of heroes gone or locked are dropped.
    static std::vector<int32_t> pruneLocked(const std::vector<int32_t>& picks);
    static DecomposeWalk walkPicks(const std::vector<int32_t>& picks);
    // Sends 1523 with the picks, leaving out heroes locked since they were picked.
    static void sendDecompose(const std::vector<int32_t>& picks);
    // The bag's line on the selected hero: why it cannot go, or its yield.
    static std::string decomposeReason(const Merc& merc);
};

}  // namespace Module::YingLingNew::YLCailiao::Manager
