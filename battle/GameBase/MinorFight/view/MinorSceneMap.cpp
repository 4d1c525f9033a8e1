// The map side of the scene: map view and fog grid of the current copy, walls,
// exploration, and the registry of the units on the map.
#include <algorithm>
#include <cstdlib>

#include "battle/GameBase/Map/model/IMapTransfrom.h"
#include "battle/GameBase/Map/model/MapData.h"
#include "battle/GameBase/Map/model/MapManager.h"
#include "battle/GameBase/Map/view/FlatMap.h"
#include "battle/GameBase/Map/view/Pseudo3DMap.h"
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/GameBase/MinorFight/view/unit/MSGrid.h"
#include "battle/GameBase/MinorFight/view/unit/MSUnit.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Monster/Collection.h"
#include "core/Config/ConfigManager.h"
#include "core/common/BitmapSprite.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/events/Event.h"
#include "platform/runtime/lang/Convert.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::MinorFight::view {

using Map::model::MapData;
using model::MSSceneManger;
using unit::MSGrid;
using unit::MSUnit;

namespace {

// The node value of a small-map cell: its one character as a digit.
int32_t nodeValueAt(const MapData& data, size_t index) {
    // An index past the end of the list reads as 0, and so does text that atoi finds no number in,
    // so a short or damaged list yields cells of value 0 instead of a failure.
    if (index >= data.smallMapNodeList.size()) return 0;
    const std::string& text = data.smallMapNodeList[index];
    return std::atoi(text.c_str());
}

// The type and id of a registry key "type_id".
bool splitKey(const std::string& key, int32_t& type, int32_t& id) {
    // The key is cut at its first underscore: "3_12" gives type 3 and id 12. A key without one
    // returns false and leaves type and id as they were, so callers test the result before they
    // read either.
    const size_t mark = key.find('_');
    if (mark == std::string::npos) return false;
    type = std::atoi(key.substr(0, mark).c_str());
    id = std::atoi(key.substr(mark + 1).c_str());
    return true;
}

// Where a unit of the cell (0-based) stands: the fog compares units by this
// same point, so it finds them on maps whose units stand off the cell's corner.
runtime::Point standingPoint(const Map::model::IMapTransfrom& tf, const runtime::Point& cell) {
    // moveUnit places units with this sum and checkExplorated compares against it with exact
    // equality. Both have to pass the same whole cell, or the coordinates will not match.
    const runtime::Point at = tf.tile2Pixel(cell);
    return runtime::Point(at.x + tf.centerPoint().x, at.y + tf.centerPoint().y);
}

}  // namespace

// Null until initMap has picked a map view, so callers test the result before they place anything.
const Map::model::IMapTransfrom* MinorScene::transform() const { return _map ? _map->transform() : nullptr; }

// The cell is 0-based and its index runs row by row: with 5 columns, cell (3, 2) is 3 + 2 * 5 =
// 13. The last test also compares the index with the list itself, because _mapData is replaced
// before _gridList is rebuilt.
bool MinorScene::insideGrid(int32_t x, int32_t y) const {
    return _mapData && x >= 0 && y >= 0 && x < _mapData->smallMapCol() && y < _mapData->smallMapRow() &&
           static_cast<size_t>(x + y * _mapData->smallMapCol()) < _gridList.size();
}

// The pointer is borrowed from _gridList, so it must not be kept across an initMap, which clears
// that list. Null means the cell lies outside the map.
MSGrid* MinorScene::gridAt(int32_t x, int32_t y) const {
    return insideGrid(x, y) ? _gridList[static_cast<size_t>(x + y * _mapData->smallMapCol())].get() : nullptr;
}

// Builds the cells first, then the walls, then the view that loads the picture. Pictures and pixel
// positions of the cells follow in OnMapLoadComplete. Without map data or a map layer it stops
// before it touches the cells.
void MinorScene::initMap(const runtime::Value&) {
    auto& manager = *MSSceneManger::getInstance();
    _mapData = manager.mapData;
    if (!_mapData || !_mapLayer) return;
    // Has to be set before updateGridBlocksByValue, which chooses its wall rules by this flag and
    // hands it on to the cells.
    _isNewMap = Map::model::MapManager::getIsNewMap();
    const int32_t columns = _mapData->smallMapCol(), rows = _mapData->smallMapRow();
    _gridList.clear();
    // A negative product cast to size_t would become a huge number and make reserve throw, hence
    // the floor of 0.
    _gridList.reserve(static_cast<size_t>(std::max(0, columns * rows)));
    // Rows outside and columns inside: the push order must give index x + y * columns, which
    // gridAt relies on.
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < columns; ++x) {
            auto grid = std::make_shared<MSGrid>();
            grid->setTileX(x);
            grid->setTileY(y);
            grid->setNodeValue(nodeValueAt(*_mapData, static_cast<size_t>(x + y * columns)));
            grid->setExplorated(manager.getExplorateStatus(runtime::Point(x, y)));
            _mapLayer->addChild(grid);
            _gridList.push_back(std::move(grid));
        }
    }
    // Runs once the list is complete, since the flat map's rules read the neighbours on all four
    // sides.
    updateGridBlocksByValue();
    std::shared_ptr<Map::view::MinorMap> view;
    // A view of either kind is made on first use and kept for later copies. _map3D and _map2D own
    // them; _map is a plain pointer to the one in use.
    if (_isNewMap) {
        if (!_map3D) _map3D = std::make_shared<Map::view::Pseudo3DMap>();
        view = _map3D;
    } else {
        if (!_map2D) _map2D = std::make_shared<Map::view::FlatMap>();
        view = _map2D;
    }
    _map = view.get();
    // Index 0 puts the map picture beneath the cells that were added to the layer above.
    _mapLayer->addChildAt(view, 0);
    // Drops the subscription of an earlier load, which may belong to the other view. The new
    // listener is in place before loadMapImage, so a completion sent from inside that call is not
    // missed.
    mMapLoad.cancel();
    mMapLoad = view->addEventListener(Map::view::MinorMap::LOAD_COMPLETE,
                                      engine::events::EventListener(this, &MinorScene::OnMapLoadComplete));
    view->loadMapImage(_mapData->imageList, false);
    if (auto copy = manager.getCopyVo(manager.sceneId); copy && _bgImage)
        _bgImage->ChangeImage(Config::ConfigManager::MAP_RES_NEW_DIR + std::to_string(copy->bgRes) + BG_EXT);
}

// Finishes what initMap began: cells get pictures and places, the layers are shown, and only then
// do the battle steps start and ENTER_COPY go out. Cancelling first means one load is handled
// once.
void MinorScene::OnMapLoadComplete(engine::events::Event*) {
    mMapLoad.cancel();
    event::MinorDispatcher::getInstance()->simpleDispatch(event::SceneEvent::MAP_LOAD_COMPLETE);
    // The transform belongs to the view chosen in initMap, so cell positions follow that view's
    // geometry. Note the argument order: tile2PixelX is given the column first, tile2PixelY the
    // row first.
    if (const auto* tf = transform()) {
        for (const auto& grid : _gridList) {
            grid->setImage(_map->getImage(grid->tileX(), grid->tileY()));
            grid->setX(tf->tile2PixelX(grid->tileX(), grid->tileY()));
            grid->setY(tf->tile2PixelY(grid->tileY(), grid->tileX()));
            const auto& offsets = tf->blockOffsets();
            grid->setBlockOffsets(std::vector<runtime::Point>(offsets.begin(), offsets.end()));
        }
    }
    // The map layer is shown here because setBG_VISIBLE leaves it out. The call after it applies
    // the last requested switch to the other layers again.
    _mapLayer->setVisible(true);
    setBG_VISIBLE(_vis);
    _mapLayer->flatten();
    // Started after the cells have their places, so that steps which move units meet a finished
    // map.
    controller::StepHandOut::getInstance()->start();
    common::Events::GameDispatcher::sendNotify(ENTER_COPY);
}

// The cells must already exist: both handlers walk _gridList and do nothing when it is empty.
void MinorScene::updateGridBlocksByValue() {
    if (_isNewMap)
        map3DSetBlockHandler();
    else
        map2DSetBlockHandler();
}

// On the new kind of map the four walls come from the map's block lists alone; node values play no
// part.
void MinorScene::map3DSetBlockHandler() {
    if (!_mapData) return;
    for (const auto& grid : _gridList) {
        const int32_t x = grid->tileX(), y = grid->tileY();
        grid->setTopBlock(_mapData->isBlock(x, y, MapData::TOP), _isNewMap);
        grid->setButtomBlock(_mapData->isBlock(x, y, MapData::BOTTOM), _isNewMap);
        grid->setLeftBlock(_mapData->isBlock(x, y, MapData::LEFT), _isNewMap);
        grid->setRightBlock(_mapData->isBlock(x, y, MapData::RIGHT), _isNewMap);
    }
}

// Works in three steps. Sides on the map's edge are decided by the first, inner sides by the
// second, and the third can only add walls. A cell of value 2 beside one of value 3 gets a wall;
// beside another 2 it stays open unless the block lists name that side.
void MinorScene::map2DSetBlockHandler() {
    if (!_mapData) return;
    const int32_t lastColumn = _mapData->smallMapCol() - 1, lastRow = _mapData->smallMapRow() - 1;
    for (const auto& grid : _gridList) {
        const int32_t x = grid->tileX(), y = grid->tileY(), value = grid->nodeValue();
        // The map's edge, except for cells of value 1.
        grid->setTopBlock(y == 0 && value != 1, _isNewMap);
        grid->setButtomBlock(y == lastRow && value != 1, _isNewMap);
        grid->setLeftBlock(x == 0 && value != 1, _isNewMap);
        grid->setRightBlock(x == lastColumn && value != 1, _isNewMap);
        // Between cells of different values.
        if (y != 0) grid->setTopBlock(gridAt(x, y - 1)->nodeValue() != value, _isNewMap);
        // The neighbours are used without a null test. That holds because the cell coordinates and
        // the limits come from the same column and row counts, so this must run only while
        // _gridList matches _mapData.
        if (y != lastRow) grid->setButtomBlock(gridAt(x, y + 1)->nodeValue() != value, _isNewMap);
        if (x != 0) grid->setLeftBlock(gridAt(x - 1, y)->nodeValue() != value, _isNewMap);
        if (x != lastColumn) grid->setRightBlock(gridAt(x + 1, y)->nodeValue() != value, _isNewMap);
        // The walls of the map's block lists.
        if (!grid->topBlock()) grid->setTopBlock(_mapData->isBlock(x, y, MapData::TOP), _isNewMap);
        // The test keeps a wall that an earlier step has set; assigning isBlock outright would
        // open it again wherever the lists are silent.
        if (!grid->buttomBlock()) grid->setButtomBlock(_mapData->isBlock(x, y, MapData::BOTTOM), _isNewMap);
        if (!grid->leftBlock()) grid->setLeftBlock(_mapData->isBlock(x, y, MapData::LEFT), _isNewMap);
        if (!grid->rightBlock()) grid->setRightBlock(_mapData->isBlock(x, y, MapData::RIGHT), _isNewMap);
    }
}

// Brings one 0-based cell in line with the scene manager's record: its own fog, the hint on
// neighbours that can be seen from it, and the visibility of whatever stands on it. A cell outside
// the map is ignored.
void MinorScene::checkExplorated(const runtime::Point& cell) {
    const int32_t x = runtime::toInt32(cell.x), y = runtime::toInt32(cell.y);
    MSGrid* grid = gridAt(x, y);
    if (!grid) return;
    // The manager's record decides, not the flag on the cell. setGridExplorated writes that
    // record, so it has to run before this when the role enters a cell.
    const bool explored = MSSceneManger::getInstance()->getExplorateStatus(runtime::Point(x, y));
    grid->setExplorated(explored);
    if (explored) {
        // A neighbour is marked when it exists, is not explored itself and no wall of this cell
        // lies between. Walls must therefore be set beforehand. Nothing here takes the mark away
        // again.
        auto seeInto = [](MSGrid* next, bool blocked) {
            if (next && !next->explorated() && !blocked) next->setPreExplorated(true);
        };
        seeInto(gridAt(x, y - 1), grid->topBlock());
        seeInto(gridAt(x, y + 1), grid->buttomBlock());
        seeInto(gridAt(x - 1, y), grid->leftBlock());
        seeInto(gridAt(x + 1, y), grid->rightBlock());
    }
    const auto* tf = transform();
    if (!tf || !_elementLayer) return;
    const runtime::Point at = standingPoint(*tf, runtime::Point(x, y));
    for (int32_t i = 0; i < _elementLayer->numChildren(); ++i) {
        auto* child = _elementLayer->getChildAt(i);
        // An exact comparison of doubles works because moveUnit stored the result of the same
        // calculation for the same cell.
        if (child->x() != at.x || child->y() != at.y) continue;
        child->setVisible(explored);
        int32_t type = 0, id = 0;
        // A child that is no MSUnit, or is not registered, has no key and keeps the visibility the
        // fog gave it. Role, boss group, monster group and door are shown even on an unexplored
        // cell.
        auto key = getUnitKey(dynamic_cast<MSUnit*>(child));
        if (key && splitKey(*key, type, id) &&
            (type == ROLE || type == BOSS_GROUP || type == MONSTER_GROUP || type == DOOR))
            child->setVisible(true);
    }
}

// Opens a 0-based cell on screen and in the manager's record. Unless the move is free it costs one
// action power, whether or not the cell was open before; a cell outside the map costs nothing.
void MinorScene::setGridExplorated(const runtime::Point& cell, bool free) {
    const int32_t x = runtime::toInt32(cell.x), y = runtime::toInt32(cell.y);
    MSGrid* grid = gridAt(x, y);
    if (!grid) return;
    grid->setExplorated(true);
    auto& manager = *MSSceneManger::getInstance();
    manager.setPosExplorated(runtime::Point(x, y));
    if (!free) manager.actionPower -= 1;
}

void MinorScene::checkAllGridExploration() {
    if (_mapData) {
        const int32_t columns = _mapData->smallMapCol();
        // Turns the list index back into a cell: with 5 columns, index 13 gives 13 % 5 = 3 and 13
        // / 5 = 2. The test for columns above 0 guards the division.
        for (size_t i = 0; i < _gridList.size() && columns > 0; ++i)
            checkExplorated(runtime::Point(static_cast<double>(i % columns), static_cast<double>(i / columns)));
        // Flattened once after the whole walk rather than after each cell.
        if (_mapLayer) _mapLayer->flatten();
    }
    auto& manager = *MSSceneManger::getInstance();
    // Gives opened boxes their open picture again, which units created afresh do not carry.
    // splitKey stands before the type test because it fills type and id.
    for (const auto& [key, unit] : _unitDic) {
        int32_t type = 0, id = 0;
        if (unit && splitKey(key, type, id) && type == COLLECTION && manager.isBoxOpen(id))
            unit->setEffect(COLLECTION, runtime::Value(OPEN_BOX_ICON), false, false, _isNewMap);
    }
}

void MinorScene::explorateInfoChange(runtime::Event*) {
    checkAllGridExploration();
    updateTxt(-1);
}

// A unit registered under the same id and type is taken out and disposed first, so the new unit
// must be a different object. A null unit still leaves an entry, which getUnit reports like a
// missing one.
void MinorScene::addUnit(int32_t id, int32_t type, std::shared_ptr<MSUnit> unit, const runtime::Point& cell) {
    removeUnit(id, type, true);
    _unitDic[unitKey(id, type)] = unit;
    if (!unit || !_elementLayer) return;
    _elementLayer->addChild(unit);
    // The unit is already in the element layer, so the fog check inside moveUnit finds it. Free is
    // true because placing the role must not cost action power.
    moveUnit(id, type, cell, true);
}

// The entry leaves the registry before the unit is disposed, so a lookup made meanwhile cannot
// return it. With dispose set, the returned unit is already disposed; otherwise the caller
// receives it ready to use again.
std::shared_ptr<MSUnit> MinorScene::removeUnit(int32_t id, int32_t type, bool dispose) {
    auto entry = _unitDic.find(unitKey(id, type));
    if (entry == _unitDic.end()) return nullptr;
    auto unit = std::move(entry->second);
    _unitDic.erase(entry);
    if (unit) {
        unit->removeFromParent(false);
        if (dispose) unit->dispose();
    }
    return unit;
}

std::shared_ptr<MSUnit> MinorScene::getUnit(int32_t id, int32_t type) const {
    auto entry = _unitDic.find(unitKey(id, type));
    return entry == _unitDic.end() ? nullptr : entry->second;
}

// Searches the registry by address, so its cost grows with the number of units.
std::optional<std::string> MinorScene::getUnitKey(const MSUnit* unit) const {
    if (!unit) return std::nullopt;
    for (const auto& [key, held] : _unitDic)
        if (held.get() == unit) return key;
    return std::nullopt;
}

// Gives the pixel position on the map, not the cell.
std::optional<runtime::Point> MinorScene::getUnitPosition(int32_t id, int32_t type) const {
    auto unit = getUnit(id, type);
    if (!unit) return std::nullopt;
    return runtime::Point(unit->x(), unit->y());
}

// Takes a 1-based cell, unlike the other methods here: (4, 3) becomes (3, 2). Without a transform
// the unit keeps its pixel position, but the fog is still updated.
std::shared_ptr<MSUnit> MinorScene::moveUnit(int32_t id, int32_t type, const runtime::Point& cell, bool free) {
    auto unit = getUnit(id, type);
    if (!unit) return nullptr;
    const runtime::Point c(cell.x - 1, cell.y - 1);
    if (const auto* tf = transform()) {
        const runtime::Point at = standingPoint(*tf, c);
        unit->setX(at.x);
        unit->setY(at.y);
    }
    // Only the role opens cells, so free matters for no other type. The opening comes before
    // checkExplorated, which would otherwise still read the cell as unexplored and hide what lies
    // there.
    if (type == ROLE) setGridExplorated(c, free);
    checkExplorated(c);
    if (_mapLayer) _mapLayer->flatten();
    return unit;
}

void MinorScene::addEffect(const std::shared_ptr<engine::display::DisplayObject>& object,
                           const std::optional<runtime::Point>& point) {
    if (!object || !_effectLayer) return;
    _effectLayer->addChild(object);
    // Without a point the effect goes where the role stands. If there is no role either, it stays
    // at the position it already has.
    std::optional<runtime::Point> at = point ? point : getUnitPosition(0, ROLE);
    if (at) {
        object->setX(at->x);
        object->setY(at->y);
    }
}

void MinorScene::removeEffect(engine::display::DisplayObject* object) {
    // The parent test makes a second removal, or an object from another layer, do nothing.
    if (!object || !_effectLayer || object->parent() != _effectLayer.get()) return;
    // The returned pointer keeps the object alive until dispose has run.
    auto held = _effectLayer->removeChild(object);
    held->dispose();
}

// Clears what the role has just dealt with on its own point: groups of monsters and bosses are
// removed, and collections change their picture to opened or empty.
void MinorScene::removeUnitsWhereRoleExists() {
    auto role = getUnit(0, ROLE);
    if (!role) return;
    const double rx = role->x(), ry = role->y();
    auto& manager = *MSSceneManger::getInstance();
    std::vector<std::string> keys;
    keys.reserve(_unitDic.size());
    for (const auto& [key, unit] : _unitDic) keys.push_back(key);
    // Removal changes the registry: walk the keys it had.
    for (const std::string& key : keys) {
        // Looked up again because an earlier round may have removed the entry. The copied pointer
        // then keeps the unit alive while it is worked on.
        auto entry = _unitDic.find(key);
        if (entry == _unitDic.end() || !entry->second) continue;
        auto unit = entry->second;
        int32_t type = 0, id = 0;
        if (unit->x() != rx || unit->y() != ry || !splitKey(key, type, id)) continue;
        if (type == BOSS_GROUP || type == MONSTER_GROUP) {
            removeUnit(id, type, true);
        } else if (type == COLLECTION) {
            // A collection counts as empty unless one of the copy's rows with this id is of the
            // box type.
            int32_t icon = EMPTY_ICON;
            for (const auto& row : manager.getCollectionsByCopyId(manager.sceneId))
                if (row && row->id2 == id && row->type == BOX_TYPE) icon = OPEN_BOX_ICON;
            unit->setEffect(COLLECTION, runtime::Value(icon), false, false, _isNewMap);
        }
    }
}

}  // namespace GameBase::MinorFight::view
