#pragma once
// The native stage once the engine runs: a head picture above the engine's
// viewport and its mirror image below it (the bands a screen that is not 2:3
// leaves), clearing the boot screens off when the login screen is ready, and
// the logo shown during a reset.
#include <memory>

#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Bitmap;
}

namespace GameBase::gamehead {

class NativeStageCtrl {
    VELMORA_SINGLETON(NativeStageCtrl, Ref, getInstance, Process)
public:
    static constexpr const char* HEAD_PICTURE = "Assets/startGame/gamehead.jpg";

    void startGameHead();
    void jpgLoadCompleted(const runtime::Value& content);
    void layoutHead();
    // The engine's viewport moved (a window resized): the bars take its width
    // and edges again, where they lie in the native stage's order.
    void fitToViewPort();
    void clearNativeStage();
    void showLogo();

    const std::shared_ptr<runtime::Bitmap>& gameHead() const { return _gameHead; }
    const std::shared_ptr<runtime::Bitmap>& gameBottom() const { return _gameBottom; }
    const std::shared_ptr<runtime::Bitmap>& logo() const { return _logo; }

private:
    NativeStageCtrl() = default;
    void makeBars();
    void placeBars();

    std::shared_ptr<runtime::Bitmap> _gameHead;
    std::shared_ptr<runtime::Bitmap> _gameBottom;
    std::shared_ptr<runtime::Bitmap> _logo;
};

}  // namespace GameBase::gamehead
