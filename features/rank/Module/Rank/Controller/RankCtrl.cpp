#include "features/rank/Module/Rank/Controller/RankCtrl.h"

#include "platform/runtime/lang/Error.h"

namespace Module::Rank::Controller {

namespace {

std::shared_ptr<RankCtrl>& rankCtrlSlot() {
    static std::shared_ptr<RankCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<RankCtrl> RankCtrl::getInstance() {
    auto& instance = rankCtrlSlot();
    if (!instance) instance = std::make_shared<RankCtrl>();
    return instance;
}

void RankCtrl::resetInstance() {
    auto& instance = rankCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

RankCtrl::RankCtrl() {
    if (rankCtrlSlot()) throw runtime::Error("RankCtrl is a singleton!");
}

void RankCtrl::disposeStatic() {
    auto instance = rankCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    rankCtrlSlot().reset();
}

}  // namespace Module::Rank::Controller
