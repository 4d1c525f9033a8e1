#pragma once
// The battle tables of BattleEnv with an engine on the headless GPU context, a
// manual clock and a fresh asset store, for the scene's views. Effect files are
// written into the bundle and loaded through the store's queue.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/core/Engine.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/text/FontEngine.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/battle/support/BattleEnv.h"

namespace GameBase::WindowMgr::view {
class PopContainer;
}

namespace battletest {

class SceneEnv : public BattleEnv {
protected:
    void SetUp() override;
    void TearDown() override;

    GameBase::AssetsMgr::GAssetsMgr& store() { return *GameBase::AssetsMgr::GAssetsMgr::getInstance(); }
    // Turns the loop a millisecond of the manual clock at a time until `done` holds.
    bool turnUntil(const std::function<bool()>& done);
    // Until the asset queue is idle and empty.
    bool settle();
    // One engine frame of the juggler.
    static void frame(double seconds);

    // An atlas of `frames` regions of w x h, then a marker region of mw x mh at
    // frame position (fx, fy) when mw > 0; the image is a compressed texture.
    void writeAtlas(const std::string& atfPath, int frames, int w, int h, int mw = 0, int mh = 0, int fx = 0,
                    int fy = 0);
    void writePng(const std::string& path, int w, int h, uint32_t argb = 0xFF3366CC);

    // The UI atlas and style sheet of tests/fixtures/ui as start-up registers
    // them, the scene's atlas and a layout with every element the scene names,
    // then the scene view made and built from it. False when it did not build.
    bool startScene();
    // Opens and closes at once, without the fade: tests look at what the window shows.
    static void quickWindow(GameBase::WindowMgr::view::PopContainer& window);
    // System values by id, as the value table holds them (the entry manager reads them again).
    void writeSysValues(const std::vector<std::pair<int, std::string>>& values);

    runtime::ScopedManualClock clock;
    std::shared_ptr<runtime::FontEngine> previousFonts;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::unique_ptr<engine::core::Engine> engineInstance;
};

}  // namespace battletest
