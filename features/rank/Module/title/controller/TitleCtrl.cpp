#include "features/rank/Module/title/controller/TitleCtrl.h"

#include "net/Socket/title/CCMD4800.h"
#include "net/Socket/title/CCMD4803.h"
#include "platform/runtime/lang/Error.h"

namespace Module::title::controller {

namespace {

std::shared_ptr<TitleCtrl>& titleCtrlSlot() {
    static std::shared_ptr<TitleCtrl> instance;
    return instance;
}

}  // namespace

std::shared_ptr<TitleCtrl> TitleCtrl::getInstance() {
    auto& instance = titleCtrlSlot();
    if (!instance) instance = std::make_shared<TitleCtrl>();
    return instance;
}

void TitleCtrl::resetInstance() {
    auto& instance = titleCtrlSlot();
    if (instance) instance->dispose();
    instance.reset();
}

TitleCtrl::TitleCtrl() {
    if (titleCtrlSlot()) throw runtime::Error("TitleCtrl is a singleton!");
}

void TitleCtrl::disposeStatic() {
    auto instance = titleCtrlSlot();
    if (instance.get() != this) return;
    dispose();
    titleCtrlSlot().reset();
}

void TitleCtrl::toGetUserTitle() { send(std::make_shared<Socket::title::CCMD4800>()); }

void TitleCtrl::toGetTitleRank() { send(std::make_shared<Socket::title::CCMD4803>()); }

}  // namespace Module::title::controller
