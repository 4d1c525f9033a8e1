/*
 * Keeps two maps of award boxes by id: those on offer and those a take-all has set aside.
 * setAward() and takeAward() change the first, clearAllBox() moves its boxes into the second, and
 * restoreTakeAll() merges them back. These changes are announced through the dispatcher, so a
 * listening window can read getAward() again.
 */
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/welfare/Module/Welfare/controller/WelfareEvent.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace Module::welfareBox {

using common::Events::GameDispatcher;
using common::Events::MGEvents;
using Module::Welfare::controller::WelfareEvent;

WelfareBoxManager::WelfareBoxManager() = default;

void WelfareBoxManager::announce() {
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_BOX_CHANGE);
    GameDispatcher::sendNotify(MGEvents::MAINPAGE_OPEN_CHANGE);
}

// Null entries are skipped, and when an id repeats in the list the later box wins.
void WelfareBoxManager::setAward(const std::vector<Box>& list) {
    for (const auto& box : list)
        if (box) _awards[box->a_id] = box;
    announce();
}

std::vector<WelfareBoxManager::Box> WelfareBoxManager::getAward() const {
    std::vector<Box> boxes;
    boxes.reserve(_awards.size());
    for (const auto& [id, box] : _awards) boxes.push_back(box);
    return boxes;
}

// An id that is not stored erases nothing, yet the boxes set aside are still dropped and both
// notifications still go out.
void WelfareBoxManager::takeAward(int32_t id) {
    _awards.erase(id);
    _takenAll.clear();
    GameDispatcher::sendNotify(WelfareEvent::WELFARE_BOX_CHANGE);
    GameDispatcher::sendNotify(MGEvents::EVENT_FLAG_UPDATE,
                               runtime::Value::object({{"type", FLAG_TYPE}, {"open", !_awards.empty()}}));
}

void WelfareBoxManager::clearAllBox() {
    for (auto& [id, box] : _awards) _takenAll[id] = std::move(box);
    _awards.clear();
    announce();
}

void WelfareBoxManager::restoreTakeAll() {
    if (_takenAll.empty()) return;
    GameBase::Log::controller::SLOG::INFO("award boxes: take-all refused, " + std::to_string(_takenAll.size()) +
                                          " boxes back");
    // A box the server sent again meanwhile keeps its newer record.
    _awards.merge(_takenAll);
    // merge() moves only the ids that _awards lacks: with 3 on offer and 3 and 5 aside, 5 moves
    // and 3 stays behind. Without this clear, takeAllPending() would stay true.
    _takenAll.clear();
    announce();
}

void WelfareBoxManager::dispose() {
    _awards = {};
    _takenAll = {};
}

}  // namespace Module::welfareBox
