#pragma once
// One gem cell of the inlay and composition grids: icon, frame by quality and
// the stack count. A placeholder or a gem without a definition shows an empty
// frame of quality 1.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemBase;
}

namespace Module::gem::view {

class GemItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "item/item_equip_item.ui";

    explicit GemItem(Item vo = nullptr);
    std::string className() const override { return "GemItem"; }

    // Kept, and shown once the layout is built.
    void setInfo(Item vo);

    const Item& vo() const { return _vo; }
    // The picture last asked for ("" while the icon is hidden).
    const std::string& iconPath() const { return mIconPath; }
    std::string countText() const;
    std::string frameStyle() const { return mFrameStyle; }
    double badgeRight() const;

protected:
    void onInitView() override;

private:
    Item _vo;
    std::string mIconPath, mFrameStyle;
    double mBadgeRight = 0;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    ::common::uiComponents::Canvas *_tab = nullptr, *_lvBg = nullptr, *_newBg = nullptr;
    engine::text::TextField *_lv = nullptr, *_new = nullptr;
};

}  // namespace Module::gem::view
