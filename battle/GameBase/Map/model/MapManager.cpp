/*
 * Turns a scene id into a parsed map record. loadMapData finds the description's file number,
 * reads the XML and hands its root to parseMapXML, which builds the walk grid, the sorted pieces
 * and the wall texts and stores them under the scene id. The system value read by getIsNewMap
 * decides which dictionary receives the record; an old-format record also gets a path finder,
 * which GetPathPix uses. A description that cannot be found or read is logged and stores nothing.
 */
#include "battle/GameBase/Map/model/MapManager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "battle/GameBase/Map/GeoTool.h"
#include "battle/GameBase/Map/model/MapManagerAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/utils/findPath/FindPath8.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"

namespace GameBase::Map::model {

using Log::controller::SLOG;

namespace {

// A missing element or attribute reaches the conversion as an empty string, since pugixml's null
// handles return one, so callers need no presence check.
double number(const pugi::xml_node& node, const char* name) {
    return runtime::stringToNumber(node.attribute(name).value());
}
uint32_t uintAttr(const pugi::xml_node& node, const char* name) { return runtime::toUint32(number(node, name)); }
int32_t intAttr(const pugi::xml_node& node, const char* name) { return runtime::toInt32(number(node, name)); }

}  // namespace

bool MapManager::getIsNewMap() {
    try {
        return GameMain::Model::EntryMgr::getInstance()->getSysValue(ID_MAP_TYPE).toInt() == 3;
    } catch (const std::exception& e) {
        SLOG::WARN(std::string("map format unknown, old format assumed: ") + e.what());
        return false;
    }
}

void MapManager::loadMapData(int32_t sceneId, bool /*isNew*/) {
    if (_mapDataDic.count(sceneId)) return;
    std::optional<int32_t> xmlId;
    // The provided answer is final: when it is none, the dungeon catalogue is not asked instead.
    if (::common::Seams::Seam<MapManagerAsks>::provided()) {
        xmlId = ::common::Seams::Seam<MapManagerAsks>::ask().xmlIdOf(sceneId);
    } else {
        // An exception leaves xmlId empty, so the load still ends at the check below instead of
        // passing the error to the caller.
        try {
            if (auto copy = MinorFight::model::MSSceneManger::getInstance()->getCopyVo(sceneId)) xmlId = copy->xmlId;
        } catch (const std::exception& e) {
            SLOG::WARN(std::string("dungeon catalogue unreadable: ") + e.what());
        }
    }
    if (!xmlId) {
        SLOG::WARN("map of scene " + std::to_string(sceneId) + ": no dungeon record");
        return;
    }
    const std::string name = std::to_string(*xmlId) + ".xml";
    const std::string path = Config::ConfigManager::MAP_DATA_NEW_DIR + name;
    pugi::xml_document doc;
    try {
        auto bytes = LoadMgr::FileLoader::getInstance()->readFile(path);
        const auto& data = bytes->data();
        // At most one byte past the limit reaches the parser, which bounds the work on an
        // oversized file. The size test below refuses such a file even when the cut text loads
        // without error.
        const std::string error = runtime::XML::load(
            doc, std::string_view(reinterpret_cast<const char*>(data.data()), std::min(data.size(), runtime::XML::MAX_LENGTH + 1)));
        if (data.size() > runtime::XML::MAX_LENGTH || !error.empty()) {
            SLOG::WARN("map " + path + " unreadable: " + (error.empty() ? "too large" : error));
            return;
        }
    } catch (const std::exception& e) {
        SLOG::WARN("map " + path + " unreadable: " + e.what());
        return;
    }
    SLOG::RE();
    // The document dies with this call, so the parser copies strings and numbers out of the nodes
    // and keeps no handle to them.
    parseMapXML(doc.document_element(), sceneId);
    SLOG::PE(name);
}

std::vector<std::vector<int32_t>> MapManager::ParseMapBlock(const std::string& text, const MapData& mapData) {
    // Integer division rounded up: a width of 1000 gives (1000 + 31) / 32 = 32 columns, the last
    // partly past the map's edge. Widening first keeps the addition from wrapping at large sizes.
    const int64_t cols = (int64_t(mapData.mapWidth) + GRID_CELL - 1) / GRID_CELL;
    const int64_t rows = (int64_t(mapData.mapHeight) + GRID_CELL - 1) / GRID_CELL;
    // With no columns the product is 0 however many rows there are, so the rows are tested alone
    // too; otherwise a zero width and a huge height would still allocate one vector per row.
    if (cols * rows > MAX_GRID_CELLS || (cols == 0 && rows > MAX_GRID_CELLS)) {
        SLOG::WARN("map " + std::to_string(mapData.mapId) + ": walk grid of " + std::to_string(cols) + " x " +
                   std::to_string(rows) + " cells refused");
        return {};
    }
    std::vector<std::vector<int32_t>> grid(size_t(rows), std::vector<int32_t>(size_t(cols), 0));
    for (int64_t i = 0; i < rows; ++i)
        for (int64_t j = 0; j < cols; ++j) {
            // The text runs row by row: with 32 columns, row 2, column 3 (from 0) reads character
            // 67. Characters past the last cell are ignored.
            const size_t at = size_t(j + i * cols);
            if (at < text.size() && text[at] >= '0' && text[at] <= '9') grid[size_t(i)][size_t(j)] = text[at] - '0';
        }
    return grid;
}

void MapManager::parseMapXML(const pugi::xml_node& root, int32_t sceneId) {
    auto data = std::make_shared<MapData>();
    const pugi::xml_node info = root.child("mapInfo");
    const pugi::xml_node back = root.child("background");
    data->mapId = intAttr(info, "mapID");
    data->mapWidth = uintAttr(back, "width");
    data->mapHeight = uintAttr(back, "height");
    data->faceBlockWidth = uintAttr(back, "blockW");
    data->faceBlockHeight = uintAttr(back, "blockH");
    data->smallMapBlockWidth = uintAttr(back, "smallMapBlockW");
    data->smallMapBlockHeight = uintAttr(back, "smallMapBlockH");
    data->tileWidth = uintAttr(info, "cellWidth");
    data->tileHeight = uintAttr(info, "cellHeight");
    // Must follow the size fields, because the grid takes its shape from mapWidth and mapHeight.
    data->mapNodeList = ParseMapBlock(root.child("mapdata").attribute("value").value(), *data);

    // A missing element gives no cells.
    const std::string small = root.child("smallmapdata").attribute("value").value();
    data->smallMapNodeList.reserve(small.size());
    for (char c : small) data->smallMapNodeList.emplace_back(1, c);

    // Asked once, so the piece names and the choice of dictionary below follow the same answer.
    const bool isNew = getIsNewMap();
    for (const pugi::xml_node& images : root.children("imagedata"))
        for (const pugi::xml_node& item : images.children("item")) {
            auto res = std::make_shared<MapRes>();
            res->filePath = item.attribute("fileName").value();
            // The name comes from the file and is later joined to the resource folder, so it is
            // checked first. A refused piece is skipped and the rest still load.
            if (!VersionMgr::GetPath::isSafeRelative(res->filePath)) {
                SLOG::WARN("map " + std::to_string(data->mapId) + ": piece \"" + res->filePath + "\" refused");
                continue;
            }
            // Old-format maps read newFace/a.png as oldFace/a.png. Only the first match changes,
            // and a name that already holds oldFace is kept.
            if (!isNew && res->filePath.find("oldFace") == std::string::npos) {
                const size_t at = res->filePath.find("newFace");
                if (at != std::string::npos) res->filePath.replace(at, 7, "oldFace");
            }
            res->type = intAttr(item, "resType");
            res->layerIndex = intAttr(item, "layerIndex");
            res->x = number(item, "x");
            res->y = number(item, "y");
            data->imageList.push_back(std::move(res));
        }

    const pugi::xml_node walls = root.child("blockdata");
    // These texts hold no cell key, so isBlock finds no wall on any side. The attributes below are
    // listed in the order of MapData's side constants, which index the array.
    if (!walls) data->blockInfo = {"[]", "[]", "[]", "[]"};
    else
        data->blockInfo = {walls.attribute("top").value(), walls.attribute("buttom").value(),
                           walls.attribute("left").value(), walls.attribute("right").value()};

    // Stable, so pieces with the same layerIndex stay in file order.
    std::stable_sort(data->imageList.begin(), data->imageList.end(),
                     [](const auto& a, const auto& b) { return a->layerIndex < b->layerIndex; });

    if (isNew) {
        _newMapDataDic[sceneId] = data;
        return;
    }
    // Built before the record is moved from on the next line.
    _PathFinderDict[sceneId] = std::make_shared<utils::findPath::FindPath8>(data->mapNodeList);
    _mapDataDic[sceneId] = std::move(data);
}

// The caller's flag picks the dictionary here, while storing went by the system value, so a record
// is found only where the two agree. An unknown id gives null and adds no entry.
std::shared_ptr<MapData> MapManager::getMapData(int32_t sceneId, bool isNew) const {
    const auto& dic = isNew ? _newMapDataDic : _mapDataDic;
    auto it = dic.find(sceneId);
    return it == dic.end() ? nullptr : it->second;
}

std::optional<std::vector<runtime::Point>> MapManager::GetPathPix(const runtime::Point& from, const runtime::Point& to,
                                                                  int32_t sceneId) const {
    auto finder = pathFinder(sceneId);
    if (!finder) return std::nullopt;
    // The search result stays inside the scene's shared finder, where optimizePath picks it up, so
    // these two calls belong together in this order.
    finder->find(from, to);
    auto path = finder->optimizePath();
    if (path) GeoTool::GridPath2Pix(*path);
    return path;
}

std::shared_ptr<utils::findPath::FindPath8> MapManager::pathFinder(int32_t sceneId) const {
    auto it = _PathFinderDict.find(sceneId);
    return it == _PathFinderDict.end() ? nullptr : it->second;
}

}  // namespace GameBase::Map::model
