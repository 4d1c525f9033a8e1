/*
 * Keeps the mini-map as a singleton sprite: a list of cell bitmaps beside separately held layers,
 * a role bitmap and a name bitmap. The map data comes in through mapData, single cells are
 * addressed by index and state through drawNode, and setRoleTo takes a cell position instead. The
 * grid size, the column and row numbers and the node list are shared state behind these calls.
 */
#pragma once
// The mini-map panel: one block per small-map cell of the current map, searched
// or not, the player's marker and the map-name plate.
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"
#include "services/common/Singleton/Singleton.h"

namespace common::uiComponents {
// Forward declarations are enough here, since the class only holds shared pointers and passes
// references; a caller that uses a node must include BitmapEx itself.
class BitmapEx;
}
namespace GameBase::Map::model {
class MapData;
}

namespace GameBase::Map::view {

class SmallMap : public engine::display::Sprite {
    VELMORA_SINGLETON(SmallMap, Shared, getInstance, Account)
public:
    // Ending only drops it.
    void endSingleton() {}
    static constexpr uint32_t NOT_SEARCHED = 0;
    static constexpr uint32_t SEARCHED = 1;
    static constexpr uint32_t MAP_WIDTH = 430;
    static constexpr uint32_t MAP_HEIGHT = 341;
    static constexpr const char* ATLAS = "copy";

    SmallMap();
    std::string className() const override { return "SmallMap"; }

    void mapData(const model::MapData& d);
    void drawNode(int32_t index, uint32_t state);
    // Cell counted from 1; marks it searched.
    void setRoleTo(const runtime::Point& cell);
    bool min() const { return _min; }
    void min(bool value);

    const std::vector<std::shared_ptr<common::uiComponents::BitmapEx>>& nodes() const { return _nodeList; }
    // This accessor and the next two dereference their pointer unchecked, so the object must exist
    // before the call.
    engine::display::Sprite& gridLayer() const { return *_gridLayer; }
    common::uiComponents::BitmapEx& role() const { return *_role; }
    common::uiComponents::BitmapEx& mapName() const { return *_mapNameTexture; }
    int32_t gridWidth() const { return _gridWidth; }
    int32_t gridHeight() const { return _gridHeight; }

private:
    void init();

    int32_t _gridWidth = 0;
    int32_t _gridHeight = 0;
    uint32_t _col = 0;
    uint32_t _row = 0;
    std::vector<std::shared_ptr<common::uiComponents::BitmapEx>> _nodeList;
    std::shared_ptr<common::uiComponents::BitmapEx> _bgImage;
    std::shared_ptr<engine::display::Sprite> _gridLayer;
    std::shared_ptr<engine::display::Sprite> _elementLayer;
    std::shared_ptr<common::uiComponents::BitmapEx> _role;
    std::shared_ptr<common::uiComponents::BitmapEx> _mapNameTexture;
    bool _min = false;
};

}  // namespace GameBase::Map::view
