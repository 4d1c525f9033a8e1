/*
 * Feeds both bars from one picture: jpgLoadCompleted gives them its bitmap data and a width scale,
 * placeBars sets them against the viewport's edges and layoutHead also puts them on the native
 * stage. The bars may be laid out before the picture arrives, as makeBars creates them empty and
 * missing data counts as height 0. Viewport and stage come from theEngine, which throws while no
 * engine is published.
 */
#include "core/GameBase/gamehead/NativeStageCtrl.h"

#include <cmath>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameLoader.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/lang/Error.h"

namespace GameBase::gamehead {

namespace {

engine::core::Engine& theEngine() {
    auto* e = StageManager::StageProxy::engine();
    if (!e) throw runtime::IllegalOperationError("NativeStageCtrl: no engine is published");
    return *e;
}

// The unscaled picture height (a mirrored bar keeps its size).
double pictureHeight(const runtime::Bitmap& bar) {
    return bar.bitmapData() ? bar.bitmapData()->height() * std::abs(bar.scaleY()) : 0.0;
}

}  // namespace

// Creates only what is missing, so repeated calls keep the same two bitmaps.
void NativeStageCtrl::makeBars() {
    if (!_gameHead) _gameHead = std::make_shared<runtime::Bitmap>(nullptr, "auto", false);
    if (!_gameBottom) _gameBottom = std::make_shared<runtime::Bitmap>(nullptr, "auto", false);
}

void NativeStageCtrl::startGameHead() {
    makeBars();
    LoadMgr::FileLoader::getInstance()->load(
        HEAD_PICTURE, LoadMgr::FileLoader::Callback(this, &NativeStageCtrl::jpgLoadCompleted), 1, true);
}

void NativeStageCtrl::jpgLoadCompleted(const runtime::Value& content) {
    auto picture = content.as<runtime::Bitmap>();
    if (!picture || !picture->bitmapData()) return;
    makeBars();
    const runtime::Rectangle& vp = theEngine().viewPort();
    // Only the width is fitted: a viewport 640 wide and a picture 320 wide give scale 2, and the
    // height stays. A picture of width 0 keeps scale 1.
    double scaleX = picture->bitmapData()->width() > 0 ? vp.width / picture->bitmapData()->width() : 1.0;
    for (auto* bar : {&_gameHead, &_gameBottom}) {
        (*bar)->setBitmapData(picture->bitmapData());
        (*bar)->setScaleX(scaleX);
    }
    layoutHead();
}

void NativeStageCtrl::layoutHead() {
    makeBars();
    placeBars();
    engine::core::Engine& e = theEngine();
    e.nativeStage()->addChild(_gameHead);
    e.nativeStage()->addChild(_gameBottom);
}

void NativeStageCtrl::placeBars() {
    const runtime::Rectangle& vp = theEngine().viewPort();
    _gameHead->setX(vp.x);
    _gameBottom->setX(vp.x);
    _gameHead->setY(vp.y - pictureHeight(*_gameHead));
    // A bar with scaleY -1 is drawn upwards from its y, so y lies one picture height below the
    // viewport. With a viewport from 100 to 900 and a picture 60 high, the head starts at 40 and
    // the bottom bar has y 960, covering 900 to 960.
    _gameBottom->setY(vp.y + vp.height + pictureHeight(*_gameBottom));
    _gameBottom->setScaleY(-1);
}

void NativeStageCtrl::fitToViewPort() {
    // Bars not made yet are placed when they are.
    if (!_gameHead || !_gameBottom) return;
    const runtime::Rectangle& vp = theEngine().viewPort();
    for (auto* bar : {&_gameHead, &_gameBottom}) {
        const auto& data = (*bar)->bitmapData();
        if (data && data->width() > 0) (*bar)->setScaleX(vp.width / data->width());
    }
    placeBars();
}

void NativeStageCtrl::clearNativeStage() {
    engine::core::Engine& e = theEngine();
    runtime::Stage& stage = *e.nativeStage();
    // The boot entry is the lowest child that is not the engine's overlay: after a
    // first clearing the overlay lies beneath it, so a place number would lose it.
    std::shared_ptr<runtime::DisplayObject> boot;
    for (const auto& child : stage.children())
        if (child != e.nativeOverlay()) {
            boot = child;
            break;
        }
    // Counts down because each removal shifts the children above it. The bars and the overlay go
    // too and are put back below.
    for (size_t i = stage.numChildren(); i-- > 0;)
        if (stage.getChildAt(i) != boot) stage.removeChildAt(i);
    if (auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(boot))
        while (container->numChildren() > 0) container->removeChildAt(0);
    layoutHead();
    // Index 0 puts the overlay beneath the boot entry and the bars.
    if (e.nativeOverlay()) stage.addChildAt(e.nativeOverlay(), 0);
}

void NativeStageCtrl::showLogo() {
    runtime::Stage& stage = *theEngine().nativeStage();
    if (!_logo) {
        _logo = std::make_shared<runtime::Bitmap>(GameLoader::logoCls());
        // Whole pixels only: 321 spare pixels give 160.
        _logo->setX(static_cast<int32_t>(stage.stageWidth() - _logo->width()) >> 1);
        _logo->setY(static_cast<int32_t>(stage.stageHeight() - _logo->height()) >> 1);
    }
    stage.addChild(_logo);
}

}  // namespace GameBase::gamehead
