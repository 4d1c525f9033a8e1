// Both map views drawn by the headless GPU context with three fixture pieces
// (tests/fixtures/maps/make-pieces.py), against reference pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/Map/view/FlatMap.h"
#include "battle/GameBase/Map/view/Pseudo3DMap.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/textures/Texture.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/lang/Value.h"
#include "tests/display/support/EngineFixture.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEnv.h"

namespace {

using GameBase::AssetsMgr::GAssetsMgr;
using GameBase::Map::model::MapRes;
using GameBase::Map::view::FlatMap;
using GameBase::Map::view::Pseudo3DMap;
using GameBase::Map::view::TiledMap;

// Draws the same four pieces through each map view and compares the stage with a stored picture.
// SetUp starts the engine, decodes the fixture images and puts them into the asset store, so the
// views find their textures without loading. show then hands over the pieces, reports full
// progress by hand and adds the laid-out view to the stage. The external data directory is an
// empty temporary one, so an offsets file on the machine cannot move the slanted view.
constexpr int WIDTH = 200, HEIGHT = 160;

class MapPicture : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        // Saved before anything can skip or fail, because TearDown runs even then and writes this
        // value back.
        savedData = Config::ConfigManager::EXTERNAL_SD_CARD;
        Config::ConfigManager::EXTERNAL_SD_CARD = data.path() + "/";  // no offsets file
        GAssetsMgr::resetInstance();
        startEngine(false, WIDTH, HEIGHT);
        // A machine that cannot give a context skips these tests instead of failing them.
        if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context: " << engine().fatalError();
        stage().setColor(0x303030);
        auto& store = *GAssetsMgr::getInstance();
        for (const char* name : {"red.png", "green.png", "tile.png"}) {
            std::ifstream in(testsupport::fixturePath(std::string("maps/pieces/") + name), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto decoded = runtime::ImageCodec::decode(bytes.data(), bytes.size());
            ASSERT_TRUE(decoded) << name << ": " << decoded.error;
            // Stored under the name derived from the full resource path, while the pieces carry
            // the bare file name; the map directory in front is what joins the two.
            store.addTexture(store.getDirectName(runtime::Value(Config::ConfigManager::MAP_RES_DIR + name)),
                             engine::textures::Texture::fromBitmapData(decoded.bitmap, false));
        }
    }
    // The store lets its textures go while the engine fixture is still up.
    void TearDown() override {
        GAssetsMgr::resetInstance();
        Config::ConfigManager::EXTERNAL_SD_CARD = savedData;
        EngineFixture::TearDown();
    }

    // A 2 x 2 block of flat tiles: red, green beside it, two diamonds below.
    static TiledMap::Pieces pieces() {
        TiledMap::Pieces out;
        for (const auto& [file, x, y] : std::vector<std::tuple<const char*, double, double>>{
                 {"red.png", 0, 0}, {"green.png", 40, 0}, {"tile.png", 0, 40}, {"tile.png", 40, 40}}) {
            auto r = std::make_shared<MapRes>();
            r->filePath = file;
            r->x = x;
            r->y = y;
            out.push_back(r);
        }
        return out;
    }

    void show(const std::shared_ptr<TiledMap>& view) {
        view->loadMapImage(pieces(), false);
        view->onProgress(1);  // the store already holds every piece
        // A failed ASSERT returns from this helper alone: the caller goes on, with the view
        // missing from the stage, and the picture comparison fails as well.
        ASSERT_EQ(view->numChildren(), 4);
        stage().addChild(view);
    }

    testsupport::TempDir data;
    std::string savedData;
};

}  // namespace

TEST_F(MapPicture, FlatViewDrawsPiecesAtTheirOwnPositions) {
    auto view = std::make_shared<FlatMap>();
    view->setX(20);
    view->setY(20);
    show(view);
    // Unfiltered sampling at whole pixels: exact.
    testdisplay::expectMatchesGolden(*stage().drawToBitmapData(), "maps/flat-view.png", 2, 0);
}

TEST_F(MapPicture, SlantedViewDrawsProjectedPiecesInTheMiddleOfItsFrame) {
    auto view = std::make_shared<Pseudo3DMap>();
    // The frame's middle at the stage's middle.
    view->setX(WIDTH / 2.0 - Pseudo3DMap::FRAME / 2);
    // With a frame of 600 pixels the view sits at (-200, -220), so the frame's middle (300, 300)
    // falls on the stage's (100, 80).
    view->setY(HEIGHT / 2.0 - Pseudo3DMap::FRAME / 2);
    show(view);
    // Positions between pixels: a few edge pixels may round either way.
    testdisplay::expectMatchesGolden(*stage().drawToBitmapData(), "maps/slanted-view.png", 2, 40);
}
