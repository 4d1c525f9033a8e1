#pragma once
// A map view: tile images laid out from a map's picture pieces. "load_complete"
// goes out once the pieces of a load are laid out (at once for a map without pieces).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapRes.h"
#include "display/display/Sprite.h"

namespace engine::display {
class Image;
}
namespace engine::textures {
class Texture;
}
namespace GameBase::Map::model {
class IMapTransfrom;
}

namespace GameBase::Map::view {

class MinorMap : public engine::display::Sprite {
public:
    static constexpr const char* LOAD_COMPLETE = "load_complete";
    using Pieces = std::vector<std::shared_ptr<model::MapRes>>;

    std::string className() const override { return "MinorMap"; }
    virtual void loadMapImage(const Pieces&, bool) {}
    virtual engine::display::Image* getImage(int32_t, int32_t) const { return nullptr; }
    virtual const model::IMapTransfrom* transform() const { return nullptr; }
};

// The load, texture look-up and image search both views share.
class TiledMap : public MinorMap {
public:
    TiledMap();
    ~TiledMap() override;
    void loadMapImage(const Pieces& images, bool flag) override;
    engine::display::Image* getImage(int32_t column, int32_t row) const override;
    void dispose() override;
    // The asset store's answer for the queued pictures; 1 lays them out.
    void onProgress(double ratio);

protected:
    virtual void addImage() = 0;
    void loadByGAssetsMgr(const Pieces& images);
    void loadComplete();
    void clear();
    // The images at their pieces' flat positions, named by list index.
    void addFlatImages();
    static std::shared_ptr<engine::textures::Texture> getTexture(std::string path);

    Pieces _resData;
    uint32_t _time = 0;

private:
    // Progress reports of an earlier load, or after the view is gone, are ignored.
    std::shared_ptr<uint32_t> mLoadToken;
    // One name per reference the pieces took in the store; given back when they go.
    std::vector<std::string> mCounted;
};

}  // namespace GameBase::Map::view
