#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrl.h"

#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Ziliao/controller/YLZiLiaoCtrlAsks.h"
#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoMain.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::YingLingNew::Ziliao::controller {

namespace {

std::shared_ptr<YLZiLiaoCtrl>& yLZiLiaoCtrlSlot() {
    static std::shared_ptr<YLZiLiaoCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLZiLiaoCtrl> YLZiLiaoCtrl::getInstance() {
    auto& instance = yLZiLiaoCtrlSlot();
    if (!instance) instance = std::make_shared<YLZiLiaoCtrl>();
    return instance;
}

void YLZiLiaoCtrl::resetInstance() {
    auto& instance = yLZiLiaoCtrlSlot();
    if (!instance) return;
    instance->disposeViewResource();
    instance->dispose();
    instance.reset();
}

YLZiLiaoCtrl::YLZiLiaoCtrl() {
    if (yLZiLiaoCtrlSlot()) throw runtime::Error("YLZiLiaoCtrl is a singleton!");
    mSubs += common::Events::GameDispatcher::addNotify(Start::controller::YLCommonEvent::MERC_SHOW_ZILIAO,
                                                       runtime::Listener([this] { showView(); }));
}

YLZiLiaoCtrl::~YLZiLiaoCtrl() = default;

void YLZiLiaoCtrl::showView(const runtime::Value&) {
    ::common::Seams::Seam<YLZiLiaoCtrlAsks>::ask().setShengJiType(SHENGJI_TYPE);
    if (!_view) _view = std::make_shared<view::YLZiliaoMain>();
    // A second event while the window is open closes it, whichever hero it names.
    _view->setIsPop(!_view->isPop());
}

void YLZiLiaoCtrl::dispose() {
    mSubs.clear();
    MGController::dispose();
}

void YLZiLiaoCtrl::disposeViewResource() {
    if (_view) _view->dispose();
    _view.reset();
}

void YLZiLiaoCtrl::disposeStatic() {
    if (yLZiLiaoCtrlSlot().get() != this) return;
    auto keep = yLZiLiaoCtrlSlot();
    dispose();
    yLZiLiaoCtrlSlot().reset();
}

}  // namespace Module::YingLingNew::Ziliao::controller
