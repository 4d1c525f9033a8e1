/*
 * Draws the small map as a frame, a grid of blocks, a layer with the role marker and a name plate.
 * mapData works out the cell size and resets the blocks to the unsearched look; setRoleTo then
 * moves the marker and has drawNode show its cell as searched. Both use the column count and cell
 * size that mapData stores, so mapData comes first.
 */
#include "battle/GameBase/Map/view/SmallMap.h"

#include <cmath>

#include "battle/GameBase/Map/model/MapData.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/textures/Texture.h"
#include "platform/runtime/lang/Convert.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace GameBase::Map::view {

using common::uiComponents::BitmapEx;
using runtime::toInt32;

namespace {

std::shared_ptr<engine::textures::Texture> texture(const char* name) {
    return AssetsMgr::GAssetsMgr::getInstance()->getTextureFromAtlas(SmallMap::ATLAS, name);
}

// A missing texture counts as width 0, so the plate can still be placed.
double nativeWidth(const std::shared_ptr<engine::textures::Texture>& t) { return t ? t->nativeWidth() : 0; }

}  // namespace

SmallMap::SmallMap() { init(); }

void SmallMap::init() {
    auto frame = texture("dituk");
    _bgImage = std::make_shared<BitmapEx>();
    _bgImage->setAutoSize(true);
    _bgImage->setTexture(frame);
    addChild(_bgImage);
    _gridLayer = std::make_shared<engine::display::Sprite>();
    _gridLayer->setX(6);
    _gridLayer->setY(95);
    addChild(_gridLayer);
    // Shares the grid's position, so marker and blocks use the same cell coordinates.
    _elementLayer = std::make_shared<engine::display::Sprite>();
    _elementLayer->setX(_gridLayer->x());
    _elementLayer->setY(_gridLayer->y());
    addChild(_elementLayer);
    _role = std::make_shared<BitmapEx>();
    _role->setTexture(texture("jiantou"));
    _elementLayer->addChild(_role);
    auto plate = texture("ditum");
    _mapNameTexture = std::make_shared<BitmapEx>();
    _mapNameTexture->setAutoSize(true);
    _mapNameTexture->setTexture(plate);
    _mapNameTexture->setX(toInt32(nativeWidth(frame) - nativeWidth(plate)) >> 1);
    addChild(_mapNameTexture);
}

void SmallMap::mapData(const model::MapData& d) {
    _col = runtime::toUint32(std::ceil(double(d.mapWidth) / double(d.smallMapBlockWidth)));
    _row = runtime::toUint32(std::ceil(double(d.mapHeight) / double(d.smallMapBlockHeight)));
    // The limit is 430 / 341. A wider map fills 430 px across, any other fills 341 px down: 2000 x
    // 1000 with 200-px cells gives 10 x 5 cells of 43 x 43 px.
    const double r = double(d.mapWidth) / double(d.mapHeight);
    if (r > 1.2609970674486803) {
        _gridWidth = toInt32(430.0 / _col);
        _gridHeight = toInt32(((1 / r) * 430) / _row);
    } else {
        _gridWidth = toInt32(r * 341 / _col);
        _gridHeight = toInt32(341.0 / _row);
    }
    _role->setWidth(_gridWidth);
    _role->setHeight(_gridHeight);

    // A description's sizes are outside input: never more blocks than the grid area has pixels.
    const uint64_t wanted = uint64_t(_col) * _row;
    if (wanted > uint64_t(MAP_WIDTH) * MAP_HEIGHT) {
        _col = _row = 0;
    }
    const size_t count = size_t(_col) * _row;
    // Blocks are reused between maps and only the surplus goes; the local pointer keeps a block
    // alive until it has left the layer.
    while (_nodeList.size() > count) {
        auto block = _nodeList.front();
        _nodeList.erase(_nodeList.begin());
        block->destory();
        // Left in the layer, dead blocks would pile up across maps and widen it.
        _gridLayer->removeChild(block.get());
    }
    for (uint32_t row = 0; row < _row; ++row)
        for (uint32_t column = 0; column < _col; ++column) {
            // Row by row, the order setRoleTo relies on: with 10 columns, column 3 of row 2 is
            // index 23.
            const size_t i = column + size_t(row) * _col;
            if (i == _nodeList.size()) _nodeList.push_back(std::make_shared<BitmapEx>());
            auto& block = _nodeList[i];
            block->setX(double(_gridWidth) * column);
            block->setY(double(_gridHeight) * row);
            _gridLayer->addChild(block);
            drawNode(int32_t(i), NOT_SEARCHED);
        }
    // Centring needs the finished grid's size, so it follows the loop; the marker's layer then
    // takes the same position.
    _gridLayer->setX((toInt32(MAP_WIDTH - _gridLayer->width()) >> 1) + 6);
    _gridLayer->setY((toInt32(MAP_HEIGHT - _gridLayer->height()) >> 1) + 95);
    _elementLayer->setX(_gridLayer->x());
    _elementLayer->setY(_gridLayer->y());
}

void SmallMap::drawNode(int32_t index, uint32_t state) {
    if (index < 0 || size_t(index) >= _nodeList.size()) return;
    auto& block = *_nodeList[size_t(index)];
    // Another state leaves texture and visibility alone and only refreshes the size.
    if (state == NOT_SEARCHED || state == SEARCHED) {
        block.setVisible(true);
        block.setTexture(texture(state == NOT_SEARCHED ? "smdb" : "bg000"));
    }
    block.setWidth(_gridWidth);
    block.setHeight(_gridHeight);
}

void SmallMap::setRoleTo(const runtime::Point& cell) {
    // Cells count from 1 here: with 10 columns, cell (4, 3) gives 4 + 20 - 1 = 23. The marker
    // moves even when drawNode ignores an index outside the list.
    const int32_t index = toInt32(cell.x + (cell.y - 1) * _col - 1);
    _role->setX(_gridWidth * (cell.x - 1));
    _role->setY(_gridHeight * (cell.y - 1));
    drawNode(index, SEARCHED);
}

void SmallMap::min(bool value) {
    // Repeating the current value leaves a size or alpha set elsewhere untouched.
    if (value == _min) return;
    _min = value;
    if (value) {
        setWidth(133);
        setHeight(133);
        setAlpha(1);
    } else {
        setWidth(445);
        setHeight(446);
        setAlpha(0.5);
    }
}

}  // namespace GameBase::Map::view
