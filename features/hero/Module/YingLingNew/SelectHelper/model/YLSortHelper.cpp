/*
 * Compares two heroes key by key and sorts hero lists with the answer. comparatorOf turns a sort
 * code into a comparator, and sort hands that to the runtime's comparator sort. Depending on the
 * order, a comparator reads the hero record, its table row and its loan or material status in
 * YLStartManager, and chains them through Keys. sortForDecompose takes another path: it gathers
 * the keys beforehand, so its key list must stay in step with sortDecompose.
 */
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"

#include <algorithm>
#include <tuple>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "platform/runtime/lang/CompareSort.h"

namespace Module::YingLingNew::SelectHelper::model {

using Start::model::YLStartManager;
using Start::model::vo::MercInitCfgVo;

namespace {

// Heroes without a table row compare as a row of zeros; the picker's lists never hold them.
std::shared_ptr<const MercInitCfgVo> rowOf(const YLSortHelper::Merc& merc) {
    static const auto none = std::make_shared<const MercInitCfgVo>();
    auto row = YLStartManager::getInstance()->getMercInitCfgVo(merc->mercCfgId);
    return row ? row : none;
}

// The keys of one comparison, tried in turn; the first that differs decides.
class Keys {
public:
    // Smaller first.
    Keys& asc(double a, double b) {
        // Once a key has differed, later calls leave the result alone, so the call order is the
        // priority order. With stars 3 and 5, asc gives -1 and a following cost key no longer
        // counts.
        if (!mDone && a != b) mResult = a < b ? -1 : 1, mDone = true;
        return *this;
    }
    Keys& desc(double a, double b) {
        if (!mDone && a != b) mResult = a > b ? -1 : 1, mDone = true;
        return *this;
    }
    // The one for which `flag` holds goes last.
    Keys& last(bool a, bool b) {
        // a true and b false gives 1, which puts b ahead; equal flags pass the decision to the
        // next key.
        if (!mDone && a != b) mResult = a ? 1 : -1, mDone = true;
        return *this;
    }
    Keys& first(bool a, bool b) { return last(!a, !b); }
    // Keys all equal: `tie`.
    int32_t result(int32_t tie = -1) const { return mDone ? mResult : tie; }
    bool done() const { return mDone; }

private:
    int32_t mResult = -1;
    bool mDone = false;
};

bool lent(const YLSortHelper::Merc& merc) { return YLStartManager::getInstance()->lentOut(merc->mercId); }

bool material(int32_t cfgId) { return YLStartManager::getInstance()->isMaterialCfg(cfgId); }

}  // namespace

int32_t YLSortHelper::NormalSort(const Merc& a, const Merc& b) {
    Keys keys;
    keys.last(lent(a), lent(b));
    // The loan flag outranks the team state, so the comparison ends here before the team fields
    // are looked at.
    if (keys.done()) return keys.result();
    // State 1 comes first, then 2, then 0: a in 2 against b in 0 gives -1, a in 2 against b in 1
    // gives 1.
    if (a->isChuZhan != b->isChuZhan) return a->isChuZhan == 1 || (a->isChuZhan == 2 && b->isChuZhan == 0) ? -1 : 1;
    // Both heroes share a non-zero state here, so position decides alone and level or stars are
    // not compared.
    if (a->isChuZhan > 0) return a->pos < b->pos ? -1 : 1;
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return keys.desc(a->mercLv, b->mercLv)
        .desc(ra->star, rb->star)
        .desc(ra->cost, rb->cost)
        .desc(a->mercCfgId, b->mercCfgId)
        .result(1);
}

int32_t YLSortHelper::NormalSort2(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys()
        .last(lent(a), lent(b))
        .desc(a->mercLv, b->mercLv)
        .desc(ra->star, rb->star)
        .desc(ra->cost, rb->cost)
        .desc(a->mercCfgId, b->mercCfgId)
        .result(1);
}

// Weakest first: a 2-star hero at level 30 precedes a 3-star one at level 1, because stars are
// compared before level.
int32_t YLSortHelper::NormalSortSJXS(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys()
        .last(lent(a), lent(b))
        .first(a->mercCfgId == FEED_FIRST_CFG, b->mercCfgId == FEED_FIRST_CFG)
        .asc(ra->star, rb->star)
        .asc(a->mercLv, b->mercLv)
        .asc(ra->cost, rb->cost)
        .asc(a->mercCfgId, b->mercCfgId)
        .result();
}

int32_t YLSortHelper::NormalSortTPSub(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    // Materials sink below ordinary heroes whatever their stars, but still stay above lent ones,
    // since the loan key comes first.
    return Keys()
        .last(lent(a), lent(b))
        .last(material(ra->id), material(rb->id))
        .asc(ra->star, rb->star)
        .asc(a->mercLv, b->mercLv)
        .asc(ra->cost, rb->cost)
        .asc(a->mercCfgId, b->mercCfgId)
        .result();
}

int32_t YLSortHelper::sortStar(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys().desc(ra->star, rb->star).desc(ra->cost, rb->cost).desc(ra->id, rb->id).result();
}

int32_t YLSortHelper::sortStarDown(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys().asc(ra->star, rb->star).asc(ra->cost, rb->cost).asc(ra->id, rb->id).result();
}

int32_t YLSortHelper::sortLv(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys().desc(a->mercLv, b->mercLv).desc(ra->cost, rb->cost).desc(ra->id, rb->id).result();
}

int32_t YLSortHelper::sortLvDown(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys().asc(a->mercLv, b->mercLv).asc(ra->cost, rb->cost).asc(ra->id, rb->id).result();
}

int32_t YLSortHelper::sortDecompose(const Merc& a, const Merc& b) {
    const auto ra = rowOf(a);
    const auto rb = rowOf(b);
    return Keys()
        .last(material(a->mercCfgId), material(b->mercCfgId))
        .asc(ra->star, rb->star)
        .asc(ra->cost, rb->cost)
        .asc(ra->id, rb->id)
        .result();
}

YLSortHelper::Comparator YLSortHelper::comparatorOf(int32_t sortCode) {
    switch (sortCode) {
        case 1: return &NormalSort;
        case 2: return &sortLv;
        case 3: return &sortLvDown;
        case 4: return &sortStar;
        case 5: return &sortStarDown;
        case 10: return &NormalSort2;
        case 11: return &NormalSortSJXS;
        case 12: return &NormalSortTPSub;
        default: return nullptr;
    }
}

// A null comparator, as comparatorOf gives for an unknown code, leaves the list untouched.
void YLSortHelper::sort(std::vector<Merc>& list, Comparator compare) {
    if (compare) runtime::sortByComparator(list, compare);
}

void YLSortHelper::sortForDecompose(std::vector<Merc>& list) {
    struct Keyed {
        std::tuple<bool, int32_t, int32_t, int32_t> key;
        Merc merc;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (auto& merc : list) {
        const auto row = rowOf(merc);
        // The keys are read before the hero is moved out, since braces evaluate from left to
        // right. From here until the write-back the moved entries of the list are null.
        keyed.push_back({{material(merc->mercCfgId), row->star, row->cost, row->id}, std::move(merc)});
    }
    // false sorts before true in the tuple, so materials go last; the stable sort keeps heroes
    // with equal keys in their order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].merc);
}

}  // namespace Module::YingLingNew::SelectHelper::model
