#pragma once
// The eight containers every view goes into, bottom to top: scene, main UI,
// windows, effects, top, newcomer guide, tips, and the log (hidden). Made once,
// beneath whatever the engine stage held (the root), for the whole run.
#include <memory>

namespace engine::display {
class Sprite;
}

namespace GameBase::LayerMgr {

class LayerMgr {
public:
    static inline std::shared_ptr<engine::display::Sprite> SceneLayer;
    static inline std::shared_ptr<engine::display::Sprite> MainUILayer;
    static inline std::shared_ptr<engine::display::Sprite> UILayer;
    static inline std::shared_ptr<engine::display::Sprite> EffectLayer;
    static inline std::shared_ptr<engine::display::Sprite> TopLayer;
    static inline std::shared_ptr<engine::display::Sprite> GuideLayer;
    static inline std::shared_ptr<engine::display::Sprite> TipsLayer;
    static inline std::shared_ptr<engine::display::Sprite> LogLayer;

    // The first call makes the layers and puts them on the engine stage
    // (StageProxy::GStage(), which must be set).
    static LayerMgr& GetInstance();
    // Forgets the manager and the layers (tests).
    static void resetInstance();

private:
    LayerMgr();
};

}  // namespace GameBase::LayerMgr
