/*
 * Shows a warning as a tip when the tips layer exists and otherwise writes it to the game log at
 * warning level, so a failure early in the login still leaves a trace.
 */
#include "login/GameBase/Login/request/WarnTipAnswers.h"

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "platform/runtime/lang/Value.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace GameBase::Login::request {

void WarnTipAnswers::showWarnTip(const std::string& text) {
    using GameBase::Log::controller::Log;
    if (!GameBase::LayerMgr::LayerMgr::TipsLayer) {
        Log::Add(text, Log::WARN);
        return;
    }
    common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text));
}

}  // namespace GameBase::Login::request
