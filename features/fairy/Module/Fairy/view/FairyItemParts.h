#pragma once
// The elements of "fairy/fairy_item.ui" that both fairy cells show, and the
// level badge's fit (as wide as its text, its right edge kept).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}

namespace Module::Fairy::view {

struct FairyItemParts {
    static constexpr const char* LAYOUT = "fairy/fairy_item.ui";

    ::common::uiComponents::Canvas* _tab = nullptr;
    ::common::uiComponents::BitmapEx* _head = nullptr;
    engine::display::DisplayObject* _lvBg = nullptr;
    engine::text::TextField* _lv = nullptr;
    ::common::uiComponents::BitmapEx* _selectTab = nullptr;
    ::common::uiComponents::Canvas* _gou = nullptr;
    ::common::uiComponents::Scale9Button* _add = nullptr;
    engine::text::TextField* _name = nullptr;
    engine::display::DisplayObject* _nameBg = nullptr;

    // Looks the elements up in the built layout `root` (`deep` finds a name
    // anywhere in it); hides the mark and the add button.
    void lookUp(const engine::display::DisplayObjectContainer* root,
                const std::function<engine::display::DisplayObject*(const char*)>& deep);
    void setLevel(const std::string& text);
    void setName(const std::string& text, uint32_t color);
    // The empty cell: no icon, no highlight, the frame of quality 1.
    void showEmpty();
    void showIcon(GameBase::WindowMgr::view::ModuleBaseView& view, const std::string& path, int32_t quality);
};

}  // namespace Module::Fairy::view
