#pragma once
// Reads and parses the map description of a scene and keeps one record per
// scene id. Old-format maps are parsed once and get a path finder; new-format
// maps are parsed again at every load (their bytes come from the loader's cache).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/GameBase/Map/model/MapData.h"
#include "platform/runtime/geom/Point.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace pugi {
class xml_node;
}
namespace utils::findPath {
class FindPath8;
}

namespace GameBase::Map::model {

class MapManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(MapManager, Shared, getInstance, Process)
public:
    // System value naming the map format; 3 is the new one.
    static constexpr int32_t ID_MAP_TYPE = 79;
    // A walk grid past this many cells is refused (a description's sizes are outside input).
    static constexpr int64_t MAX_GRID_CELLS = int64_t(1) << 22;
    static constexpr int32_t GRID_CELL = 32;

    // A scene's description file is the dungeon record's xmlId, unless a
    // MapManagerAsks is provided (tests).

    std::string className() const override { return "MapManager"; }

    static bool getIsNewMap();

    // Loads unless an old-format record of the id is held; the flag is not used.
    void loadMapData(int32_t sceneId, bool isNew);
    // Builds and stores the record (and for old maps the finder) of a parsed file.
    void parseMapXML(const pugi::xml_node& root, int32_t sceneId);
    // Rows of 32-px cells over the map's size; missing or non-digit cells are 0.
    // Empty (logged) when the grid would pass MAX_GRID_CELLS.
    static std::vector<std::vector<int32_t>> ParseMapBlock(const std::string& text, const MapData& mapData);
    std::shared_ptr<MapData> getMapData(int32_t sceneId, bool isNew) const;
    std::shared_ptr<utils::findPath::FindPath8> pathFinder(int32_t sceneId) const;
    // The finder's thinned path between two cells (from 0) of an old-format map,
    // as the pixel centres of its cells; none without a finder or a way.
    std::optional<std::vector<runtime::Point>> GetPathPix(const runtime::Point& from, const runtime::Point& to,
                                                          int32_t sceneId) const;
    void GetLatestRoadP() {}

private:
    std::map<int32_t, std::shared_ptr<MapData>> _mapDataDic;
    std::map<int32_t, std::shared_ptr<MapData>> _newMapDataDic;
    std::map<int32_t, std::shared_ptr<utils::findPath::FindPath8>> _PathFinderDict;
};

}  // namespace GameBase::Map::model
