#pragma once
// Closes, in a headless run, the entry notices the main screen opens at every
// login: once the panel's confirm button has settled it is tapped, as a player
// would after reading. The main screen's picture and the tour wait meanwhile.
#include "mainscreen/Tour/HeadlessTap.h"

namespace engine::core {
class Engine;
}

namespace app {

class HeadlessNotices {
public:
    // Called after every frame once the game is logged in; true while a notice panel is up.
    bool afterFrame(engine::core::Engine& engine);

private:
    tour::HeadlessTap mTap;
};

}  // namespace app
