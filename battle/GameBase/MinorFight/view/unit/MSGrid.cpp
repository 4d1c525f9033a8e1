/*
 * Draws one grid cell from a background, four border pieces and a map piece that it holds only
 * weakly. The explored state decides what is visible, and the pre-explored state can bring a
 * hidden cell back dimmed. Each blocked side picks its border texture from the node value and the
 * map's age, and the border shows once it has been given a position.
 */
#include "battle/GameBase/MinorFight/view/unit/MSGrid.h"

#include "display/display/Image.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace GameBase::MinorFight::view::unit {

using common::uiComponents::BitmapEx;

MSGrid::MSGrid() {
    _mask = std::make_shared<BitmapEx>();
    _mask->setAutoSize(true);
    _mask->setX(0);
    _mask->setY(0);
    _mask->setVisible(false);
    addChild(_mask);
    for (auto& line : _lineVec) {
        line = std::make_shared<BitmapEx>();
        line->setAutoSize(true);
        // Borders stay hidden until setBlockOffsets places them, even if a side already has its
        // texture.
        line->setVisible(false);
        addChild(line);
    }
}

MSGrid::~MSGrid() = default;

void MSGrid::setNodeValue(int32_t value) {
    _nodeValue = value;
    if (value == ALT_NODE_VALUE)
        _mask->autoSearchTexture(ALT_BACKGROUND, ATLAS);
    else
        _mask->setTexture(nullptr);
}

void MSGrid::setExplorated(bool value) {
    _explorated = value;
    if (value) {
        // Exploring a cell clears its pre-explored flag and restores full alpha.
        setPreExplorated(false);
        setVisible(true);
        showPiece(true);
    } else {
        setVisible(false);
        showPiece(false);
        // Runs after the hiding above, so a cell still marked as pre-explored reappears at half
        // alpha.
        setPreExplorated(_preExplorated);
    }
}

// Passing false restores the alpha but hides nothing; hiding is left to setExplorated.
void MSGrid::setPreExplorated(bool value) {
    _preExplorated = value;
    if (value) {
        setAlpha(DIMMED_ALPHA);
        setVisible(true);
        if (auto piece = _image.lock()) {
            piece->setVisible(true);
            piece->setAlpha(DIMMED_ALPHA);
        }
    } else {
        setAlpha(1);
        setPieceAlpha(1);
    }
}

void MSGrid::setImage(engine::display::Image* value) {
    // A piece that has been destroyed counts as none, so its successor also takes the cell's
    // state.
    const bool hadNone = _image.expired();
    _image.reset();
    if (value) _image = std::static_pointer_cast<engine::display::Image>(value->shared_from_this());
    // A first piece takes the cell's state at once.
    if (hadNone && value) setExplorated(_explorated);
}

void MSGrid::setTopBlock(bool blocked, bool isNewMap) { setSide(TOP, blocked, isNewMap); }
void MSGrid::setButtomBlock(bool blocked, bool isNewMap) { setSide(BOTTOM, blocked, isNewMap); }
void MSGrid::setLeftBlock(bool blocked, bool isNewMap) { setSide(LEFT, blocked, isNewMap); }
void MSGrid::setRightBlock(bool blocked, bool isNewMap) { setSide(RIGHT, blocked, isNewMap); }

void MSGrid::setSide(Side side, bool blocked, bool isNewMap) {
    const bool row = side == TOP || side == BOTTOM;
    switch (side) {
        case TOP: _topBlock = blocked; break;
        case BOTTOM: _buttomBlock = blocked; break;
        case LEFT: _leftBlock = blocked; break;
        case RIGHT: _rightBlock = blocked; break;
    }
    // Side values index _lineVec, so their order must match the points given to setBlockOffsets.
    BitmapEx& piece = *_lineVec[side];
    if (!blocked) {
        piece.setTexture(nullptr);
        return;
    }
    // The alternative node value wins over the map's age: a top side with node value 2 uses
    // ALT_ROW_SIDE even on a new map.
    const char* name = _nodeValue == ALT_NODE_VALUE ? (row ? ALT_ROW_SIDE : ALT_COLUMN_SIDE)
                       : isNewMap                   ? (row ? NEW_ROW_SIDE : NEW_COLUMN_SIDE)
                                                    : (row ? OLD_ROW_SIDE : OLD_COLUMN_SIDE);
    piece.autoSearchTexture(name, ATLAS);
}

void MSGrid::setBlockOffsets(const std::vector<runtime::Point>& points) {
    for (size_t i = 0; i < points.size() && i < _lineVec.size(); ++i) {
        _lineVec[i]->setX(points[i].x);
        _lineVec[i]->setY(points[i].y);
        _lineVec[i]->setVisible(true);
    }
}

void MSGrid::showPiece(bool visible) {
    if (auto piece = _image.lock()) piece->setVisible(visible);
}

void MSGrid::setPieceAlpha(double alpha) {
    if (auto piece = _image.lock()) piece->setAlpha(alpha);
}

}  // namespace GameBase::MinorFight::view::unit
