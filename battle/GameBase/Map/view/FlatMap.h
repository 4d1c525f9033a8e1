#pragma once
#include "battle/GameBase/Map/model/FlatTransform.h"
#include "battle/GameBase/Map/view/MinorMap.h"

namespace GameBase::Map::view {

// Square 40-px tiles at the pieces' own positions.
class FlatMap : public TiledMap {
public:
    std::string className() const override { return "FlatMap"; }
    const model::IMapTransfrom* transform() const override { return &_mapTransform; }

protected:
    void addImage() override { addFlatImages(); }

private:
    model::FlatTransform _mapTransform;
};

}  // namespace GameBase::Map::view
