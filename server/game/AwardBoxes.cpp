/*
 * Holds a role's waiting award boxes in order, filled from the data or from a saved state, and
 * gives them up through take.
 */
#include "server/game/AwardBoxes.h"

#include <algorithm>
#include <stdexcept>

#include "net/Socket/welfareCmd/SCMD4100.h"
#include "server/game/AccountState.h"

namespace server::game {

AwardBoxes::AwardBoxes(const Socket::welfareCmd::SCMD4100* data) {
    if (!data) return;
    // Boxes are copied, so the list does not hold the data's own objects. Null entries are
    // skipped, and boxes beyond the first 200 are dropped.
    for (const auto& box : data->a)
        if (box && mBoxes.size() < MAX_BOXES) mBoxes.push_back(std::make_shared<Socket::welfareCmd::SCMD4100Info>(*box));
}

std::shared_ptr<Socket::welfareCmd::SCMD4100> AwardBoxes::list() const {
    auto answer = std::make_shared<Socket::welfareCmd::SCMD4100>();
    answer->a = mBoxes;
    return answer;
}

std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4100Info>> AwardBoxes::take(int32_t id) {
    std::vector<std::shared_ptr<Socket::welfareCmd::SCMD4100Info>> taken;
    if (id == 0) {
        // Swapping with the empty result hands over the whole list and leaves none behind, so a
        // second call returns nothing.
        taken.swap(mBoxes);
        return taken;
    }
    auto at = std::find_if(mBoxes.begin(), mBoxes.end(), [id](const auto& box) { return box->a_id == id; });
    if (at == mBoxes.end()) return taken;
    taken.push_back(*at);
    mBoxes.erase(at);
    return taken;
}

void AwardBoxes::save(StateWriter& out) const { out.messages(mBoxes); }

void AwardBoxes::load(StateReader& in) {
    auto boxes = in.messageList<Socket::welfareCmd::SCMD4100Info>();
    // The check runs on a local list, so a throw leaves the boxes held before unchanged.
    if (boxes.size() > MAX_BOXES) throw std::runtime_error("more award boxes than are kept");
    mBoxes = std::move(boxes);
}

}  // namespace server::game
