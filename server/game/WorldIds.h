#pragma once
// The one source of the ids of everything the server makes (an item's world id:
// cave keys, drawn fairies, exchanged items), for every account at once, so no
// two things it made share an id; the account store keeps its count.
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace server::game {

class WorldIds {
public:
    // Clear of the data's bags.
    static constexpr int32_t FIRST = 900001;

    // Throws std::runtime_error once every id is taken.
    int32_t next() {
        if (mNext == std::numeric_limits<int32_t>::max()) throw std::runtime_error("every item id is taken");
        return mNext++;
    }
    int32_t upcoming() const { return mNext; }
    // Ids up to `id` are taken (the data's, a stored count).
    void takenUpTo(int64_t id) {
        if (id >= mNext) mNext = id >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                         : int32_t(id + 1);
    }

private:
    int32_t mNext = FIRST;
};

}  // namespace server::game
