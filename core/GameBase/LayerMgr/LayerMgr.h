#pragma once
// The eight containers every view goes into, bottom to top: scene, main UI,
// windows, effects, top, newcomer guide, tips, and the log (hidden). Made once,
// beneath whatever the engine stage held (the root), for the whole run.
#include <memory>

#include "services/common/Singleton/Singleton.h"

namespace engine::display {
class Sprite;
}

namespace GameBase::LayerMgr {

class LayerMgr {
    // GetInstance(): the first call makes the layers and puts them on the engine
    // stage (StageProxy::GStage(), which must be set).
    VELMORA_SINGLETON(LayerMgr, Ref, GetInstance, Process)
public:
    // resetInstance() forgets the layers too.
    void endSingleton();
    static inline std::shared_ptr<engine::display::Sprite> SceneLayer;
    static inline std::shared_ptr<engine::display::Sprite> MainUILayer;
    static inline std::shared_ptr<engine::display::Sprite> UILayer;
    static inline std::shared_ptr<engine::display::Sprite> EffectLayer;
    static inline std::shared_ptr<engine::display::Sprite> TopLayer;
    static inline std::shared_ptr<engine::display::Sprite> GuideLayer;
    static inline std::shared_ptr<engine::display::Sprite> TipsLayer;
    static inline std::shared_ptr<engine::display::Sprite> LogLayer;

private:
    LayerMgr();
};

}  // namespace GameBase::LayerMgr
