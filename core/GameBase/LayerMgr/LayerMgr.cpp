/*
 * Creates the display layers on first use and stacks them at the bottom of the engine stage; they
 * sit in static members, so code reaches them without holding the instance.
 */
#include "core/GameBase/LayerMgr/LayerMgr.h"

#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "platform/runtime/lang/Error.h"

namespace GameBase::LayerMgr {

namespace {}

void LayerMgr::endSingleton() {
    // Static pointers outlive the instance, so each is dropped here; the next construction then
    // makes fresh sprites.
    for (auto* layer :
         {&SceneLayer, &MainUILayer, &UILayer, &EffectLayer, &TopLayer, &GuideLayer, &TipsLayer, &LogLayer})
        layer->reset();
}

LayerMgr::LayerMgr() {
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) throw runtime::IllegalOperationError("LayerMgr: the engine stage is not published yet");
    for (auto* layer :
         {&SceneLayer, &MainUILayer, &UILayer, &EffectLayer, &TopLayer, &GuideLayer, &TipsLayer, &LogLayer})
        if (!*layer) *layer = std::make_shared<engine::display::Sprite>();
    LogLayer->setVisible(false);
    // Each insertion at 0 pushes the earlier ones up: the last one ends at the bottom.
    for (auto* layer :
         {&LogLayer, &TipsLayer, &GuideLayer, &TopLayer, &EffectLayer, &UILayer, &MainUILayer, &SceneLayer})
        stage->addChildAt(*layer, 0);
}

}  // namespace GameBase::LayerMgr
