#pragma once
#include "battle/GameBase/Map/model/Pseudo3DTransform.h"
#include "battle/GameBase/Map/view/MinorMap.h"

namespace GameBase::Map::view {

// Slanted tiles: each piece snaps to the flat 40-px tile of its top-left corner,
// is projected, and the whole map is centred in a 600 × 600 square, stacked back
// to front by y.
class Pseudo3DMap : public TiledMap {
public:
    static constexpr double FRAME = 600;
    static constexpr double FLAT_TILE = 40;

    // Applies "newMap.cfg" from the data folder when there is a sound one.
    Pseudo3DMap();
    std::string className() const override { return "Pseudo3DMap"; }
    const model::IMapTransfrom* transform() const override { return &_mapTransform; }
    model::Pseudo3DTransform& pseudoTransform() { return _mapTransform; }

protected:
    void addImage() override;

private:
    model::Pseudo3DTransform _mapTransform;
};

}  // namespace GameBase::Map::view
