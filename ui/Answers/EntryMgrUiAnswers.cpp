/*
 * Passes tips on to TipsManager and writes the mask switch to a static flag of ModuleBaseView, so
 * one call sets it for the whole program.
 */
#include "ui/Answers/EntryMgrUiAnswers.h"

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace velmora::answers {

void EntryMgrUiAnswers::showTip(const std::string& name, const runtime::Value& data, bool modal, double x, double y) {
    common::uiComponents::manager::TipsManager::show(name, data, modal, x, y);
}

void EntryMgrUiAnswers::setLoadMask(bool open) { GameBase::WindowMgr::view::ModuleBaseView::OPEN_LOAD_MASK = open; }

}  // namespace velmora::answers
