/*
 * Loads a map's pictures and lays them out as child images. loadMapImage clears the old layout and
 * queues each distinct path once; when progress reaches 1, loadComplete runs the view's addImage
 * and sends the event. addFlatImages places the pieces at their own positions, and the slanted
 * view then projects, centres and restacks them. Texture names noted during layout are handed back
 * to the store by clear.
 */
#include "battle/GameBase/Map/view/MinorMap.h"

#include <algorithm>
#include <cmath>

#include "battle/GameBase/Map/model/IMapTransfrom.h"
#include "battle/GameBase/Map/view/FlatMap.h"
#include "battle/GameBase/Map/view/Pseudo3DMap.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/EnqueueNorm.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/common/Display/DisplayTools.h"
#include "display/display/Image.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureSmoothing.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/utils/Clock.h"

namespace GameBase::Map::view {

using engine::display::Image;
using Log::controller::SLOG;

namespace {

// Gives both spellings of a name one path, for the duplicate test when queuing as well as for the
// later look-up.
void fixCase(std::string& path) {
    const size_t at = path.find("newface");
    if (at != std::string::npos) path.replace(at, 7, "newFace");
}

}  // namespace

TiledMap::TiledMap() : mLoadToken(std::make_shared<uint32_t>(0)) {}

TiledMap::~TiledMap() = default;

void TiledMap::loadMapImage(const Pieces& images, bool) {
    SLOG::DEBUG("map load started");
    clear();
    _resData = images;
    _time = runtime::getTimer();
    loadByGAssetsMgr(_resData);
}

void TiledMap::loadByGAssetsMgr(const Pieces& images) {
    // Makes callbacks of earlier loads stale: after a second load the counter is 2, and a callback
    // holding 1 is dropped.
    const uint32_t load = ++*mLoadToken;
    std::vector<std::string> paths;
    for (const auto& res : images) {
        std::string path = Config::ConfigManager::MAP_RES_DIR + res->filePath;
        if (path.find("newface") != std::string::npos) {
            SLOG::DEBUG("map piece name in the wrong case: " + path);
            fixCase(path);
        }
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
    // An empty queue never reports; the map is laid out at once.
    if (paths.empty()) return loadComplete();
    std::vector<runtime::Value> list(paths.begin(), paths.end());
    try {
        auto& store = *AssetsMgr::GAssetsMgr::getInstance();
        auto queue = store.enqueue(runtime::Value::array(std::move(list)));
        // Held weakly, so the counter dies with the view and lock then fails before the captured
        // this is used. A strong copy would keep the counter alive and defeat the test.
        std::weak_ptr<uint32_t> token = mLoadToken;
        queue->setProgress([this, token, load](double ratio) {
            auto alive = token.lock();
            if (alive && *alive == load) onProgress(ratio);
        });
        store.loadQueue();
    } catch (const std::exception& e) {
        SLOG::WARN(std::string("map pictures not loaded: ") + e.what());
    }
}

void TiledMap::onProgress(double ratio) {
    if (ratio == 1) loadComplete();
}

void TiledMap::loadComplete() {
    // Layout comes before the event, so listeners find the images in place.
    addImage();
    dispatchEventWith(LOAD_COMPLETE);
    SLOG::DEBUG("map pieces: " + std::to_string(_resData.size()) + ", laid out in " +
                std::to_string(runtime::getTimer() - _time) + "ms");
}

std::shared_ptr<engine::textures::Texture> TiledMap::getTexture(std::string path) {
    fixCase(path);
    return AssetsMgr::GAssetsMgr::getInstance()->getTexture(path);
}

void TiledMap::addFlatImages() {
    for (size_t i = 0; i < _resData.size(); ++i) {
        const auto& res = *_resData[i];
        std::string path = Config::ConfigManager::MAP_RES_DIR + res.filePath;
        fixCase(path);
        auto texture = getTexture(path);
        // A skipped piece adds no name to mCounted, so nothing is given back for it. Image names
        // keep the list index and may therefore have gaps.
        if (!texture) continue;
        mCounted.push_back(std::move(path));
        auto image = std::make_shared<Image>(texture);
        image->setSmoothing(engine::textures::TextureSmoothing::NONE);
        image->setX(res.x);
        image->setY(res.y);
        image->setName(std::to_string(i));
        addChild(image);
    }
}

Image* TiledMap::getImage(int32_t column, int32_t row) const {
    const double px = transform()->tile2PixelX(column, row);
    const double py = transform()->tile2PixelY(row, column);
    for (int32_t i = 0; i < numChildren(); ++i) {
        auto* image = dynamic_cast<Image*>(getChildAt(i));
        // On a flat map only a piece lying exactly on a tile corner matches: one at (80, 40)
        // answers for column 2, row 1.
        if (image && image->x() == px && image->y() == py) return image;
    }
    return nullptr;
}

void TiledMap::clear() {
    common::Display::DisplayTools::clearChildren(this, true);
    // Without this every copy's layout would hold its pieces once more, and no
    // map picture could ever leave the store.
    if (mCounted.empty()) return;
    // Copied out and emptied before the store is called, so a second clear does not give the same
    // references back twice.
    std::vector<runtime::Value> names(mCounted.begin(), mCounted.end());
    mCounted.clear();
    AssetsMgr::GAssetsMgr::getInstance()->disposeTexture(runtime::Value::array(std::move(names)));
}

void TiledMap::dispose() { clear(); }

Pseudo3DMap::Pseudo3DMap() { _mapTransform.applyConfigFile(); }

void Pseudo3DMap::addImage() {
    addFlatImages();
    // The previous layout's offset must go first, as the new one is measured from unshifted
    // positions.
    _mapTransform.totalOffset(nullptr);
    model::FlatTransform flat;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> placed;
    for (int32_t i = 0; i < numChildren(); ++i) {
        auto* child = getChildAt(i);
        // A piece at (95, 50) snaps to tile (2, 1), which the built-in steps project to (107.35,
        // -18.25).
        const runtime::Point tile = *flat.pixel2Tile({child->x(), child->y()});
        const runtime::Point p = _mapTransform.tile2Pixel(tile);
        child->setX(p.x);
        child->setY(p.y);
        placed.push_back(std::static_pointer_cast<engine::display::DisplayObject>(child->shared_from_this()));
    }
    const runtime::Rectangle b = getBounds(this);
    // Equal margins on both sides: bounds starting at x -20 and 500 wide give -20 - 50 = -70, and
    // subtracting that puts the edges at 50 and 550.
    const runtime::Point offset(b.x - (FRAME - b.width) / 2, b.y - (FRAME - b.height) / 2);
    _mapTransform.totalOffset(&offset);
    // Stable, so images at the same y keep their flat order.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& c) { return a->y() < c->y(); });
    for (auto& child : placed) {
        // Repeats the last step of tile2Pixel instead of adding a different sum, which keeps
        // getImage's exact comparison valid.
        child->setX(child->x() - offset.x);
        child->setY(child->y() - offset.y);
        addChild(child);
    }
}

}  // namespace GameBase::Map::view
