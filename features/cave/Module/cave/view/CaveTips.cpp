/*
 * Shows the cave rules as a child window of the main view. The constructor registers the window
 * key and layout, onInitView adds the dimming layer and the button handler, and close only hides
 * the window through setIsPop.
 */
#include "features/cave/Module/cave/view/CaveTips.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "platform/runtime/lang/Convert.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace Module::cave::view {

using GameBase::WindowMgr::model::PopKey;

CaveTips::CaveTips() : PopContainer(1, 0, 0) {
    setKey(PopKey::CAVE_TIPS);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::CAVE_TIPS);
    setUiRPath(LAYOUT);
}

void CaveTips::onInitView() {
    auto* stage = StageManager::StageProxy::GStage();
    // The layer takes the stage's size, or 640 by 960 when there is no stage, and goes in at index
    // 0 behind the layout.
    _img = GameBase::AssetsMgr::ColorImageMgr::getColorImage(stage ? runtime::toInt32(stage->stageWidth()) : 640,
                                                             stage ? runtime::toInt32(stage->stageHeight()) : 960, DIM);
    if (_img && _skin) _skin->addChildAt(_img, 0);
    if (auto* button = getChildDeeply("_close")) mClose = engine::events::onTap(*button, [this] { close(); });
}

void CaveTips::close() { setIsPop(false); }

}  // namespace Module::cave::view
