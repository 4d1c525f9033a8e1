#include "features/hero/Module/YingLingNew/ZhaoHuan/controller/YLZhaoHuanController.h"

namespace Module::YingLingNew::ZhaoHuan::controller {

YLZhaoHuanController::YLZhaoHuanController() = default;

void YLZhaoHuanController::InitServerData() {
    send(CMD_SUMMON_WAITS);
    send(CMD_SUMMON_LUCK);
}

}  // namespace Module::YingLingNew::ZhaoHuan::controller
