#pragma once
// The world of a feature's UI tests, made and ended in one place.
//
// Screens need what start-up gives them: an engine (the recording context, or
// the headless GPU for pictures), the UI skin registered as the game registers
// it ("ui" atlas in the texture manager and the asset store, the style sheet,
// and the bundle's bitmap font), the bundle and user folders, window layers,
// tips, texts and the stage published to StageProxy. A fixture derives from FeatureStage and
// overrides world() to say how its world differs; FeatureStage::SetUp() makes
// it (skipped where pictures want a GPU that is not there) and
// FeatureStage::TearDown() ends all of it in one call: every singleton, every
// seam provider, the plain statics screens keep outside the singleton registry
// (module load queue, window wait queue, alerts, tips, layers, ...), the
// texts, the engine and the folders.
//
//     class ShopEnv : public testsupport::FeatureStage {
//         World world() const override {
//             World w;
//             w.tipsLayer = Layer::OnStage;
//             w.tips = {"WarnTip"};
//             return w;
//         }
//         void SetUp() override {
//             FeatureStage::SetUp();
//             if (!ready()) return;
//             bundle.write(...);   // the feature's own tables and layouts
//         }
//         void TearDown() override { /* the fixture's own objects */ FeatureStage::TearDown(); }
//     };
//
// To extend: a new way fixtures differ becomes a World field; a new plain
// static a screen keeps goes into endStatics() in FeatureStage.cpp, so every
// fixture ends it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "platform/runtime/lang/Value.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TempDir.h"

namespace engine::display {
class DisplayObject;
}
namespace engine::textures {
class Texture;
}
namespace runtime {
class BitmapData;
class ManualClock;
class Stage;
class Stage3D;
}  // namespace runtime
namespace GameBase::AssetsMgr {
class GAssetsMgr;
}

namespace testsupport {

// A tip that keeps its data and draws nothing, so a test reads what is shown
// through TipsManager::showing() without tip layouts.
class StandInTip : public engine::display::Sprite {
public:
    void setData(const runtime::Value& value) { data = value; }
    runtime::Value data;
};

class FeatureStage : public ::testing::Test {
public:
    static constexpr const char* UI = "ui";
    static constexpr const char* FONT = "QV_Font";

    // Where the "ui" atlas, the style sheet and the bitmap font come from.
    enum class Skin {
        None,
        // tests/fixtures/ui: a small atlas and the sheet (its default canvas
        // plain: the sheet's odd grid is there for the parser's tests).
        Fixture,
        // Assets/Ui/skin and Assets/font below the application root, as the game ships them.
        Bundle,
    };
    // A LayerMgr layer: not made, made off the stage, or made on the stage (in this order).
    enum class Layer { None, OffStage, OnStage };

    struct World {
        // The headless GPU context (the test is skipped without one), else the recording one.
        bool pictures = false;
        int width = 640;
        int height = 960;
        // Behind everything the stage shows.
        uint32_t color = 0xFFFFFF;
        // The application root when set (the generated sample bundle); else `bundle`.
        std::string sampleBundle;
        Skin skin = Skin::Fixture;
        // The skin's atlas in the asset store too, as start-up puts it: views
        // that look a texture up by name find the skin's.
        bool skinInStore = true;
        // A style sheet in place of the skin's.
        std::string css;
        // More atlases for the asset store: name and path below the application
        // root without its extension (".png" and ".xml" beside each other).
        std::vector<std::pair<std::string, std::string>> atlases;
        Layer uiLayer = Layer::None;
        Layer topLayer = Layer::None;
        Layer tipsLayer = Layer::None;
        // Tip names that StandInTip serves.
        std::vector<std::string> tips;
        // Numbered texts in place of the text table (none: the table stays as the bundle has it).
        std::vector<std::pair<int32_t, std::string>> texts;
        // Controllers get a connection that sends nothing and hears nothing.
        bool silentSocket = false;
    };

    // Helpers for fixtures and tests alike.
    // A finger down and up on the object, as the touch processor would send them.
    static void tap(engine::display::DisplayObject* target);
    // Writes `picture` as <name>.png to the folder VELMORA_SCREENS names, when set.
    static void keepPicture(const runtime::BitmapData& picture, const std::string& name);
    // A file's bytes ("" when it cannot be read).
    static std::string fileText(const std::string& path);
    // A layout as the compressed file views load.
    static std::string uiFile(const std::string& xml);
    // Rows as a table file of the binary folder: an AMF3 dictionary by `key`.
    static std::string amf3Table(const std::vector<runtime::Value>& rows, const char* key = "id");
    // A texture of a PNG or JPEG file's bytes (null when they do not decode).
    static std::shared_ptr<engine::textures::Texture> textureOf(const std::string& bytes);

protected:
    // The fixture's world; the default is the fixture skin on the recording context.
    virtual World world() const { return World{}; }

    void SetUp() override;
    void TearDown() override;

    // SetUp made the world: not skipped, no fatal failure.
    static bool ready() { return !IsSkipped() && !HasFatalFailure(); }

    engine::core::Engine& engine() { return *mEngine; }
    engine::display::Stage& stage() { return *mEngine->stage(); }
    static GameBase::AssetsMgr::GAssetsMgr& store();

    // The text table from now on: these texts only.
    void useTexts(const std::vector<std::pair<int32_t, std::string>>& texts);

    // A touch of `phase` at a stage point, through the touch processor.
    void touch(const char* phase, double x, double y);
    // A finger down and up at a stage point, then past the multi-tap interval.
    void tapAt(double x, double y);

    // The stage's picture, written to the folder VELMORA_SCREENS names when set;
    // of every `step`-th pixel in both directions more than `atLeast` must differ
    // from the top-left one (a screen of one colour drew nothing).
    void shoot(const std::string& name, int atLeast, int step = 8);
    // Frames at 30 a second, `clock` moving with them, until every picture load
    // has come in; then shoot(name, atLeast).
    void settleAndShoot(runtime::ManualClock& clock, const std::string& name, int atLeast = 1000);

    TempDir bundle;
    TempDir user;

private:
    // A file below the application root.
    std::string appFile(const std::string& relative) const;
    void makeEngine(const World& world);
    void registerSkin(const World& world);
    void makeLayers(const World& world);

    std::string mSampleBundle;
    std::shared_ptr<runtime::Stage3D> mStage3D;
    std::shared_ptr<runtime::Stage> mNativeStage;
    std::unique_ptr<engine::core::Engine> mEngine;
    std::optional<ScopedTexts> mTexts;
    bool mFont = false;
    bool mSocket = false;
};

#ifdef VELMORA_SAMPLE_BUNDLE
// The generated sample bundle on the headless GPU: the world of pictures of real screens.
inline FeatureStage::World sampleBundleWorld() {
    FeatureStage::World world;
    world.pictures = true;
    world.sampleBundle = VELMORA_SAMPLE_BUNDLE;
    world.skin = FeatureStage::Skin::Bundle;
    return world;
}
#endif

}  // namespace testsupport
