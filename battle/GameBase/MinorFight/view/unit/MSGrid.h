#pragma once
// One cell of the scene's fog-of-war grid: its place on the small map, whether it
// is explored or only seen from a neighbour (dimmed), the map picture's piece
// under it, and the border pieces of its blocked sides. The piece follows the
// cell's visibility and alpha.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/display/Sprite.h"
#include "platform/runtime/geom/Point.h"

namespace common::uiComponents {
class BitmapEx;
}
namespace engine::display {
class Image;
}

namespace GameBase::MinorFight::view::unit {

class MSGrid : public engine::display::Sprite {
public:
    static constexpr const char* ATLAS = "minorFight";
    static constexpr int32_t ALT_NODE_VALUE = 2;
    static constexpr const char* ALT_BACKGROUND = "fight_icon_dtbg";
    static constexpr const char* NEW_ROW_SIDE = "fight_icon_x02";
    static constexpr const char* NEW_COLUMN_SIDE = "fight_icon_x01";
    static constexpr const char* OLD_ROW_SIDE = "fight_icon_old_x02";
    static constexpr const char* OLD_COLUMN_SIDE = "fight_icon_old_x01";
    static constexpr const char* ALT_ROW_SIDE = "fight_icon_x03";
    static constexpr const char* ALT_COLUMN_SIDE = "fight_icon_x04";
    static constexpr double DIMMED_ALPHA = 0.5;
    enum Side { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };

    MSGrid();
    ~MSGrid() override;

    int32_t tileX() const { return _tileX; }
    void setTileX(int32_t value) { _tileX = value; }
    int32_t tileY() const { return _tileY; }
    void setTileY(int32_t value) { _tileY = value; }
    int32_t nodeValue() const { return _nodeValue; }
    // Write before the blocked sides: their pieces depend on it.
    void setNodeValue(int32_t value);

    bool explorated() const { return _explorated; }
    void setExplorated(bool value);
    bool preExplorated() const { return _preExplorated; }
    void setPreExplorated(bool value);

    // The map view owns the piece; the cell only shows, hides and dims it.
    engine::display::Image* image() const { return _image.lock().get(); }
    void setImage(engine::display::Image* value);

    bool topBlock() const { return _topBlock; }
    bool buttomBlock() const { return _buttomBlock; }
    bool leftBlock() const { return _leftBlock; }
    bool rightBlock() const { return _rightBlock; }
    void setTopBlock(bool blocked, bool isNewMap);
    void setButtomBlock(bool blocked, bool isNewMap);
    void setLeftBlock(bool blocked, bool isNewMap);
    void setRightBlock(bool blocked, bool isNewMap);

    // Moves and shows the border piece of each index (top, bottom, left, right);
    // points beyond the four pieces are ignored.
    void setBlockOffsets(const std::vector<runtime::Point>& points);

    const std::array<std::shared_ptr<common::uiComponents::BitmapEx>, 4>& lineVec() const { return _lineVec; }
    const std::shared_ptr<common::uiComponents::BitmapEx>& mask() const { return _mask; }

    std::string className() const override { return "MSGrid"; }

private:
    void setSide(Side side, bool blocked, bool isNewMap);
    void showPiece(bool visible);
    void setPieceAlpha(double alpha);

    std::array<std::shared_ptr<common::uiComponents::BitmapEx>, 4> _lineVec;
    std::shared_ptr<common::uiComponents::BitmapEx> _mask;
    int32_t _tileX = 0;
    int32_t _tileY = 0;
    int32_t _nodeValue = 0;
    bool _explorated = false;
    bool _preExplorated = false;
    std::weak_ptr<engine::display::Image> _image;
    bool _topBlock = false;
    bool _buttomBlock = false;
    bool _leftBlock = false;
    bool _rightBlock = false;
};

}  // namespace GameBase::MinorFight::view::unit
