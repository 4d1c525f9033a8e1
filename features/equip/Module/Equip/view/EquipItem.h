#pragma once
// One item cell of the equipment panel: icon, quality frame, level or
// strengthening badge, new mark, tick of the selected item, and a red cover
// when the hero shown cannot wear the item. Also the four worn slots.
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
}

namespace Module::Equip::view {

class EquipItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "item/item_equip_item.ui";
    static constexpr const char* SLOT_ICON_DIR = "Assets/GoodsIcon/";
    static constexpr uint32_t COVER_COLOR = 0x77FF0000;
    static constexpr double STRONG_BADGE_WIDTH = 80;

    explicit EquipItem(Item vo = nullptr);
    std::string className() const override { return "EquipItem"; }

    // Whether a bag item gets the red cover: the hero shown is below the
    // item's level or of another career. Worn slots are never covered.
    static bool masked(const Module::Item::Record::ItemBase& item, int32_t isEquip);

    // Shown once the layout is built; null empties a worn slot.
    void setInfo(Item vo);
    void drawBg();

    const Item& vo() const { return _vo; }
    // 0 for a bag cell, 1 to 4 for a worn slot.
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
    void onInitView() override;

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

}  // namespace Module::Equip::view
