#pragma once
// A cell of the treasure strengthening grid: icon on its quality frame, the
// level ("Lv." for gear, "+" and the star for a treasure), the "new" mark, the
// check mark on the items chosen to be consumed, and the result clip.
// TBStrongItem, the slot cell, is its twin.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Display {
class EffectMovie;
}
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

namespace Module::treasure::treasureStrong {

class TStrongItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "item/item_equip_item.ui";
    static constexpr const char* SLOT_ICON_DIR = "Assets/GoodsIcon/";
    static constexpr uint32_t MASK_COLOR = 0x77FF0000;
    static constexpr double STRONG_LABEL_WIDTH = 80;
    static constexpr const char* EFFECT_DONE = "Assets/Ui/emblem/effect/cg.atf";
    static constexpr const char* EFFECT_FAILED = "Assets/Ui/emblem/effect/sb.atf";
    static constexpr int32_t EFFECT_FRAME_RATE = 21;
    static constexpr int32_t TYPE_GEAR = 1, TYPE_TREASURE = 8;
    static constexpr double EFFECT_SECONDS = 0.5;

    explicit TStrongItem(Item vo = nullptr);
    ~TStrongItem() override;
    std::string className() const override { return "TStrongItem"; }

    // Stored at once, shown once the layout is built.
    void setInfo(Item vo);
    void drawBg();
    void PlayEffect(int32_t kind);
    void OnCircleEffEnd();
    void dispose() override;

    const Item& vo() const { return _vo; }
    bool hasMask() const { return _hasMask; }
    bool checked() const;
    const std::string& iconPath() const { return mIconPath; }
    const std::shared_ptr<::common::Display::EffectMovie>& effect() const { return _CircleEff; }

    // 0 for a grid cell, the slot number 1 to 4 for a slot cell.
    int32_t _isEquip = 0;

protected:
    void onInitView() override;
    // Whether the check mark belongs on this item.
    virtual bool isChosen(int32_t worldId) const;
    // Slot cells cover what is not a treasure.
    virtual bool masksNonTreasures() const { return false; }
    virtual double doneX() const { return 48; }
    virtual double doneY() const { return 43; }

private:
    void showIcon(const std::string& path);

    Item _vo;
    bool _hasMask = false;
    std::string mIconPath;
    ::common::uiComponents::BitmapEx *_head = nullptr, *_star = nullptr;
    ::common::uiComponents::Canvas *_tab = nullptr, *_lvBg = nullptr, *_newBg = nullptr, *_gou = nullptr;
    engine::text::TextField *_lv = nullptr, *_new = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    runtime::Subscriptions mEffectEnd;
};

}  // namespace Module::treasure::treasureStrong
