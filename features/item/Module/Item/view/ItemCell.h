#pragma once
// An item cell of the equipment cell layout: the icon on its quality frame, a
// level badge that keeps its right edge ("Lv." and the level for gear, "+",
// the strengthening and a star otherwise), the "new" mark on grid cells, a
// tick and a red cover. A worn-slot cell shows the slot's empty picture for no
// item. A page's cell says what it ticks and what it covers.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemBase;
class ItemCfg;
}  // namespace Module::Item::Record

namespace Module::Item::view {

class ItemCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Record::ItemBase>;
    static constexpr const char* LAYOUT = "item/item_equip_item.ui";
    static constexpr const char* SLOT_ICON_DIR = "Assets/GoodsIcon/";
    static constexpr uint32_t COVER_COLOR = 0x77FF0000;
    static constexpr double STRONG_BADGE_WIDTH = 80;
    static constexpr int32_t TYPE_GEAR = 1;

    // Stored at once, shown once the layout is built; null empties the cell.
    void setInfo(Item vo);
    void drawBg();
    const Item& vo() const { return _vo; }
    // 0 for a grid cell, the slot number 1 to 4 for a worn slot.
    int32_t _isEquip = 0;
    bool hasMask() const { return _hasMask; }
    // The picture last asked for ("" when the icon is hidden).
    const std::string& iconPath() const { return mIconPath; }
    bool tickShown() const;
    bool newShown() const;
    std::string badgeText() const;
    std::string frameStyle() const { return mFrameStyle; }
    engine::display::DisplayObject* badge() const;
    // The width the badge was given; its right edge stays where the layout put it.
    double badgeWidth() const { return mBadgeWidth; }
    double badgeRight() const { return mBadgeRight; }

protected:
    // The cell asks for LAYOUT in its own constructor: a layout at hand is built
    // at once and asks the cell what it ticks and covers.
    explicit ItemCell(Item vo);
    void onInitView() override;
    // Whether the tick belongs on this item (one with a world id).
    virtual bool ticked(const Record::ItemBase& item) const = 0;
    // Whether the red cover lies over this item.
    virtual bool covered(const Record::ItemBase& item, const Record::ItemCfg& cfg) const = 0;

private:
    void showIcon(const std::string& path);
    void setFrame(const std::string& style);

    Item _vo;
    bool _hasMask = false;
    std::string mIconPath, mFrameStyle;
    double mBadgeRight = 0, mBadgeWidth = 0;
    ::common::uiComponents::BitmapEx *_head = nullptr, *_star = nullptr;
    ::common::uiComponents::Canvas *_tab = nullptr, *_lvBg = nullptr, *_newBg = nullptr, *_gou = nullptr;
    engine::text::TextField *_lv = nullptr, *_new = nullptr;
    std::shared_ptr<engine::display::Image> _img;
};

}  // namespace Module::Item::view
