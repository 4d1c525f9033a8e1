#pragma once
// Sorting with the game's three-way comparators (negative puts `a` first,
// positive puts `b` first). Many of them never answer 0 and break ties by
// answering the same sign both ways, which is no strict weak order. `a` goes
// before `b` only when both directions agree, so items the comparator cannot
// tell apart keep their order and distinct keys keep the comparator's order.
#include <algorithm>
#include <iterator>

namespace runtime {

template <class It, class Compare>
void sortByComparator(It first, It last, Compare&& compare) {
    std::stable_sort(first, last, [&](const auto& a, const auto& b) {
        return compare(a, b) < 0 && compare(b, a) > 0;
    });
}

template <class Container, class Compare>
void sortByComparator(Container& items, Compare&& compare) {
    sortByComparator(std::begin(items), std::end(items), compare);
}

}  // namespace runtime
