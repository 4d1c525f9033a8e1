#pragma once
// The hero bag's cell, shared by its three tabs (one layout, the same
// children): a picture in a graded frame, the rank badge, the number line,
// the name and the tick. The tab's large cell of the detail area is the same
// cell with `_showGou` false. What it shows is the tab's (setInfo of each).
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagCell : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_bag_chip_item.ui";
    static constexpr const char* HEAD = "_N_bitmap_icon";

    // Each cell class loads the layout in its own constructor: a cached layout
    // is built at once, and the base cannot reach the class's refresh yet.
    YLBagCell() = default;
    std::string className() const override { return "YLBagCell"; }

    bool _showGou = true;
    bool ticked() const;
    engine::text::TextField* nameField() const { return _name; }
    engine::text::TextField* numberField() const { return _lv; }

protected:
    void onInitView() override;
    // Shows the cell's record once the layout is built.
    virtual void refresh() = 0;
    // A cell without a record: no name, no number.
    void showNothing();

    ::common::uiComponents::Canvas *_tab = nullptr, *_gou = nullptr, *_jy = nullptr, *_lvBg = nullptr;
    engine::text::TextField *_lv = nullptr, *_name = nullptr;
};

}  // namespace Module::YingLingNew::YLBag::view
