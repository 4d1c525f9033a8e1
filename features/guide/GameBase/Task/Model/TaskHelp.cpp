/*
 * Decides how a dungeon is reached: through the content area for special ones, through the info
 * window for open ones, and with a warning tip for the rest.
 */
#include "features/guide/GameBase/Task/Model/TaskHelp.h"

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/LanguageConfig.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::Task::Model {

void TaskHelp::gotoCopy(int32_t id) {
    auto dungeons = MinorFight::model::MSSceneManger::getInstance();
    auto copy = dungeons->getCopyVo(id);
    if (!copy) return;
    // Tested before isOpen, so a special dungeon goes to its tab whether or not it is marked open.
    if (copy->type == COPY_TYPE_SPECIAL) {
        ::common::Events::GameDispatcher::sendNotify(WindowMgr::model::PopKey::contentEvent(SPECIAL_CONTENT),
                                                     runtime::Value(SPECIAL_TAB));
        return;
    }
    if (copy->isOpen) {
        // Stored first because openCopyInfoUI() takes no argument that would name the dungeon.
        dungeons->copyVo = copy;
        MinorFight::controller::MinorController::getInstance()->openCopyInfoUI();
        return;
    }
    ::common::uiComponents::manager::TipsManager::show(
        Module::sysTips::tips::WarnTip::NAME, runtime::Value(Config::LanguageConfig::Get(TEXT_NOT_OPEN)), true, -1, -1);
}

}  // namespace GameBase::Task::Model
