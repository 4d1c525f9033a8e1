// Both map views on a display list without a GPU context: textures come straight
// from the asset store, the store's progress is reported by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/Map/view/FlatMap.h"
#include "battle/GameBase/Map/view/Pseudo3DMap.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/display/Image.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/lang/Subscription.h"
#include "tests/support/FakeTexture.h"
#include "tests/support/TempDir.h"

namespace {

using GameBase::AssetsMgr::GAssetsMgr;
using GameBase::Map::model::MapRes;
using GameBase::Map::view::FlatMap;
using GameBase::Map::view::MinorMap;
using GameBase::Map::view::Pseudo3DMap;
using GameBase::Map::view::TiledMap;

// Lays out both map views without drawing them and looks at the resulting children, positions and
// texture references. SetUp fills the asset store with fake 64 x 48 textures; a test passes pieces
// to loadMapImage and then calls onProgress itself, in place of the store. A full report lays the
// map out and raises LOAD_COMPLETE, which listen counts. Each image is named after its piece's
// index in the list, and that is how the tests tell which piece ended up where.
std::shared_ptr<MapRes> piece(const std::string& file, double x, double y) {
    auto r = std::make_shared<MapRes>();
    r->filePath = file;
    r->x = x;
    r->y = y;
    return r;
}

class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        GAssetsMgr::resetInstance();
        auto& store = *GAssetsMgr::getInstance();
        // The last name has a capital F, while the tests ask for "newface/d.jpg", so finding it
        // takes a correction of case.
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "newFace/d.jpg"})
            store.addTexture(store.getDirectName(runtime::Value(Config::ConfigManager::MAP_RES_DIR + name)),
                             std::make_shared<testdisplay::FakeTexture>(64, 48));
        savedData = Config::ConfigManager::EXTERNAL_SD_CARD;
        Config::ConfigManager::EXTERNAL_SD_CARD = data.path() + "/";
    }
    void TearDown() override {
        subs.clear();
        GAssetsMgr::resetInstance();
        Config::ConfigManager::EXTERNAL_SD_CARD = savedData;
    }
    void listen(TiledMap& view) {
        subs += view.addEventListener(MinorMap::LOAD_COMPLETE,
                                      engine::events::EventListener([this](engine::events::Event*) { ++completes; }));
    }
    // Child order is drawing order, and a gap in the numbers shows a piece that got no image.
    static std::vector<std::string> names(const TiledMap& view) {
        std::vector<std::string> out;
        for (int i = 0; i < view.numChildren(); ++i) out.push_back(view.getChildAt(i)->name());
        return out;
    }

    testsupport::TempDir data;
    std::string savedData;
    runtime::Subscriptions subs;
    int completes = 0;
};

TEST_F(MapViewTest, FlatViewLaysOutOnAFullReportAndFindsTilesExactly) {
    FlatMap view;
    listen(view);
    view.loadMapImage({piece("a.jpg", 120, 80), piece("b.jpg", 130, 85), piece("missing.jpg", 0, 0),
                       piece("a.jpg", 0, 0), piece("newface/d.jpg", 40, 0)},
                      false);
    // A partial report must not lay anything out.
    view.onProgress(0.5);
    EXPECT_EQ(completes, 0);
    view.onProgress(1);
    EXPECT_EQ(completes, 1);
    // Piece 2 has no texture and is left out; the later ones keep their own indices instead of
    // moving up.
    EXPECT_EQ(names(view), (std::vector<std::string>{"0", "1", "3", "4"}));
    // Tile (3, 2) stands at (3 * 40, 2 * 40) = (120, 80), exactly where piece 0 was put.
    ASSERT_TRUE(view.getImage(3, 2));
    EXPECT_EQ(view.getImage(3, 2)->name(), "0");
    EXPECT_EQ(view.getImage(0, 0)->name(), "3");
    EXPECT_EQ(view.getImage(1, 0)->name(), "4");  // wrong-case name corrected
    EXPECT_EQ(view.getImage(3, 3), nullptr);      // (130, 85) is no tile position
    EXPECT_EQ(view.getImage(3, 2)->smoothing(), "none");

    // No progress report follows for an empty list, so completion has to come from this call,
    // which also removes the earlier images.
    view.loadMapImage({}, false);  // no pieces: laid out at once
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(view.numChildren(), 0);
}

TEST_F(MapViewTest, PiecesGiveTheirReferencesBackWhenTheViewClears) {
    auto& store = *GAssetsMgr::getInstance();
    const std::string a = Config::ConfigManager::MAP_RES_DIR + "a.jpg";
    const std::string d = Config::ConfigManager::MAP_RES_DIR + "newFace/d.jpg";
    FlatMap view;
    // Two pieces share one texture and take two references. The third is counted under its
    // corrected name, not the one the piece carries.
    auto layOut = [&] {
        view.loadMapImage({piece("a.jpg", 0, 0), piece("a.jpg", 40, 0), piece("newface/d.jpg", 80, 0)}, false);
        view.onProgress(1);
    };
    // Each copy lays the map out again: the references must not pile up.
    for (int copy = 0; copy < 3; ++copy) {
        layOut();
        EXPECT_EQ(store.getRerenceCount(a), 2) << copy;
        EXPECT_EQ(store.getRerenceCount(d), 1) << copy;
    }
    view.dispose();
    EXPECT_EQ(store.getRerenceCount(a), 0);
    EXPECT_EQ(store.getRerenceCount(d), 0);
    view.dispose();  // nothing left to give back
    EXPECT_EQ(store.getRerenceCount(a), 0);
}

TEST_F(MapViewTest, SlantedViewSnapsCentresAndStacksByY) {
    Pseudo3DMap view;
    listen(view);
    view.loadMapImage({piece("a.jpg", 85, 45), piece("b.jpg", 0, 0), piece("c.jpg", 0, 120), piece("c.jpg", 200, 0)},
                      false);
    view.onProgress(1);
    ASSERT_EQ(completes, 1);
    auto* image = view.getImage(2, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->name(), "0");
    // A tile without an image reads as "none", so a miss shows up as a failed comparison and not
    // as a null access.
    for (const auto& [c, r, name] : std::vector<std::tuple<int, int, std::string>>{{0, 0, "1"}, {0, 3, "2"}, {5, 0, "3"}})
        EXPECT_EQ(view.getImage(c, r) ? view.getImage(c, r)->name() : "none", name) << c << "," << r;
    // Later children are drawn over earlier ones, so tiles lower on the screen cover those behind
    // them.
    for (int i = 1; i < view.numChildren(); ++i) EXPECT_LE(view.getChildAt(i - 1)->y(), view.getChildAt(i)->y());
    // Measured in the view's own coordinates: whatever the pieces' extent, the margins inside the
    // 600-pixel frame come out equal on both sides.
    const runtime::Rectangle b = view.getBounds(&view);
    EXPECT_NEAR(b.x, (600 - b.width) / 2, 1e-9);
    EXPECT_NEAR(b.y, (600 - b.height) / 2, 1e-9);
    const auto& t = view.pseudoTransform().totalOffset();
    // Piece 0 at (85, 45) belongs to column 2, row 1, so it stands at one row step plus two column
    // steps, less the offset the layout chose for centring.
    EXPECT_NEAR(image->x(), 1 * 35.45 + 2 * 35.95 - t.x, 1e-12);
}

TEST_F(MapViewTest, SlantedViewTakesASoundOffsetsFileOnly) {
    data.write("newMap.cfg", "<cfg><centerX>7</centerX><yOffset2>20</yOffset2></cfg>");
    // The file is read during construction, so it has to be written first.
    Pseudo3DMap read;
    EXPECT_EQ(read.transform()->centerPoint(), runtime::Point(7, 0));
    EXPECT_EQ(read.transform()->tile2PixelY(1, 0), 20);
    // The NaN spoils the whole file: centerX is a good number here and still is not taken.
    data.write("newMap.cfg", "<cfg><centerX>7</centerX><yOffset2>NaN</yOffset2></cfg>");
    Pseudo3DMap kept;
    EXPECT_EQ(kept.transform()->centerPoint(), runtime::Point(38.5, 26));
    EXPECT_EQ(kept.transform()->tile2PixelY(1, 0), 18.25);
}

}  // namespace
