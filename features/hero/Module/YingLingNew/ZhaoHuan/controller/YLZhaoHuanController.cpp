#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"

#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::ZhaoHuan::controller {

namespace {

std::shared_ptr<YLZhaoHuanController>& yLZhaoHuanControllerSlot() {
    static std::shared_ptr<YLZhaoHuanController> instance;
    return instance;
}

}  // namespace

std::shared_ptr<YLZhaoHuanController> YLZhaoHuanController::getInstance() {
    auto& instance = yLZhaoHuanControllerSlot();
    if (!instance) instance = std::make_shared<YLZhaoHuanController>();
    return instance;
}

void YLZhaoHuanController::resetInstance() {
    auto& instance = yLZhaoHuanControllerSlot();
    if (instance) instance->dispose();
    instance.reset();
}

YLZhaoHuanController::YLZhaoHuanController() {
    if (yLZhaoHuanControllerSlot()) throw runtime::Error("YLZhaoHuanController is a singleton!");
}

void YLZhaoHuanController::disposeStatic() {
    auto instance = yLZhaoHuanControllerSlot();
    if (instance.get() != this) return;
    dispose();
    yLZhaoHuanControllerSlot().reset();
}

void YLZhaoHuanController::InitServerData() {
    send(CMD_SUMMON_WAITS);
    send(CMD_SUMMON_LUCK);
}

}  // namespace Module::YingLingNew::ZhaoHuan::controller
