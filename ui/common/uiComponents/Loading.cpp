/*
 * Keeps one shared busy overlay behind static calls: Init builds it, Show and Hide forward to Play
 * and Stop, and both do nothing while no instance exists. The overlay sits on the top layer only
 * between Play and Stop, with its spinner paused outside that time.
 */
#include "ui/common/uiComponents/Loading.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/DisplayTools.h"
#include "core/common/Display/EffectMovie.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"

namespace common::uiComponents {

void Loading::Init() {
    // The constructor sizes the layer and centres the spinner from the stage once, hence the wait
    // for a stage.
    if (sInstance || !StageManager::StageProxy::GStage()) return;
    sInstance = std::make_shared<Loading>();
}

void Loading::Show() {
    if (sInstance) sInstance->Play();
}

void Loading::Hide() {
    if (sInstance) sInstance->Stop();
}

// Reads the parent link rather than _IsPlaying, so it tells whether the overlay is attached.
bool Loading::isPlaying() { return sInstance && sInstance->parent() != nullptr; }

void Loading::resetInstance() {
    if (sInstance) {
        // Stop takes the overlay off its layer before its parts are disposed.
        sInstance->Stop();
        sInstance->dispose();
    }
    sInstance.reset();
}

Loading::Loading() {
    engine::display::Stage* stage = StageManager::StageProxy::GStage();
    int32_t width = stage ? stage->stageWidth() : 0;
    int32_t height = stage ? stage->stageHeight() : 0;
    _Bg = GameBase::AssetsMgr::ColorImageMgr::getColorImage(width, height,
                                                            GameBase::AssetsMgr::ColorImageMgr::ALPHA_WHITE_01);
    addChild(_Bg);
    _ProgressEff = std::make_shared<Display::EffectMovie>("", 1);
    _ProgressEff->IsCenterPivot = true;
    _ProgressEff->setFrameRate(FRAME_RATE);
    _ProgressEff->ResetAndPlay(SPINNER_PATH, 0, true, 1);
    _ProgressEff->Stop();
    _ProgressEff->setX(width / 2.0);
    _ProgressEff->setY(height / 2.0);
    addChild(_ProgressEff);
}

Loading::~Loading() = default;

void Loading::Play() {
    if (!_ProgressEff->IsLoaded() || _IsPlaying) return;
    _IsPlaying = true;
    _ProgressEff->Play();
    // shared_from_this needs an instance owned by a shared_ptr, as Init makes it.
    if (auto& top = GameBase::LayerMgr::LayerMgr::TopLayer) top->addChild(std::static_pointer_cast<Loading>(shared_from_this()));
}

void Loading::Stop() {
    _ProgressEff->pause();
    Display::DisplayTools::SafeRemove(this);
    _IsPlaying = false;
}

}  // namespace common::uiComponents
