#pragma once
// The orders of hero lists. Each comparator answers -1 (a first) or 1 (b
// first), never 0; sort with `sort` (or runtime::sortByComparator), which
// keeps heroes that compare alike in their order.
#include <cstdint>
#include <memory>
#include <vector>

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::SelectHelper::model {

class YLSortHelper {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using Comparator = int32_t (*)(const Merc& a, const Merc& b);

    YLSortHelper() = delete;

    static int32_t NormalSort(const Merc& a, const Merc& b);
    static int32_t NormalSort2(const Merc& a, const Merc& b);
    static int32_t NormalSortSJXS(const Merc& a, const Merc& b);
    static int32_t NormalSortTPSub(const Merc& a, const Merc& b);
    static int32_t sortStar(const Merc& a, const Merc& b);
    static int32_t sortStarDown(const Merc& a, const Merc& b);
    static int32_t sortLv(const Merc& a, const Merc& b);
    static int32_t sortLvDown(const Merc& a, const Merc& b);
    static int32_t sortDecompose(const Merc& a, const Merc& b);

    // The comparator of a sort code (1 to 5, 10 to 12); null for the list modes and unknown codes.
    static Comparator comparatorOf(int32_t sortCode);
    static void sort(std::vector<Merc>& list, Comparator compare);
    // The order of sortDecompose, with each hero's keys looked up once rather than per comparison.
    static void sortForDecompose(std::vector<Merc>& list);

    // The table id whose heroes the feeding order puts first.
    static constexpr int32_t FEED_FIRST_CFG = 1000;
};

}  // namespace Module::YingLingNew::SelectHelper::model
