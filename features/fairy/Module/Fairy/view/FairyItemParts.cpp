/*
 * Finds the named elements of the cell layout and applies the changes shared by the cells that use
 * it. lookUp has to run first, since the other methods work on the pointers it stores and skip the
 * ones that are null. The pointers do not own their elements, so they are valid only while that
 * layout lives.
 */
#include "features/fairy/Module/Fairy/view/FairyItemParts.h"

#include "display/display/Shown.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "services/common/Consts/Color.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Fairy::view {

using ::common::Consts::Color;
using ::common::uiComponents::BitmapEx;
using ::common::uiComponents::Canvas;
using engine::display::setShown;

void FairyItemParts::lookUp(const engine::display::DisplayObjectContainer* root,
                            const std::function<engine::display::DisplayObject*(const char*)>& deep) {
    // The first four names are searched among the root's direct children only, the others at any
    // depth through `deep`. A missing element or one of another class leaves its pointer null.
    auto direct = [root](const char* name) { return root ? root->getChildByName(name) : nullptr; };
    _tab = dynamic_cast<Canvas*>(direct("_N_canvas_tab"));
    _head = dynamic_cast<BitmapEx*>(direct("_N_bitmap_icon"));
    _lvBg = direct("_N_canvas_lvbg");
    _lv = dynamic_cast<engine::text::TextField*>(direct("_N_lv"));
    _selectTab = dynamic_cast<BitmapEx*>(deep("_N_Select"));
    _gou = dynamic_cast<Canvas*>(deep("_N_canvas_choose"));
    _add = dynamic_cast<::common::uiComponents::Scale9Button*>(deep("_N_btn_add"));
    _name = dynamic_cast<engine::text::TextField*>(deep("_N_name"));
    _nameBg = deep("_N_canvas_namebg");
    setShown(_gou, false);
    setShown(_add, false);
}

void FairyItemParts::setLevel(const std::string& text) {
    setShown(_lvBg, true);
    setShown(_lv, true);
    if (!_lv) return;
    _lv->setText(text);
    if (!_lvBg) return;
    // The old width is taken before resizing and the new one read back afterwards. With x 10,
    // width 40 and a text 24 wide, x becomes 10 + (40 - 24) = 26, so the right edge stays at 50.
    // Each call starts from the current width, so repeated calls do not shift that edge.
    const double before = _lvBg->width();
    _lvBg->setWidth(_lv->textBounds().width);
    _lvBg->setX(_lvBg->x() + (before - _lvBg->width()));
}

void FairyItemParts::setName(const std::string& text, uint32_t color) {
    if (!_name) return;
    _name->setText(text);
    _name->setColor(color);
}

// Level, name and check mark are left as they are; both cells clear those before calling this.
void FairyItemParts::showEmpty() {
    setShown(_selectTab, false);
    setShown(_head, false);
    if (_tab) _tab->setStyle(Color::StarHeadTab(1));
}

void FairyItemParts::showIcon(GameBase::WindowMgr::view::ModuleBaseView& view, const std::string& path,
                              int32_t quality) {
    if (_head) {
        // Undoes the hiding done by showEmpty, since the same cell can go from empty to filled.
        _head->setVisible(true);
        // shared_from_this needs the bitmap to be owned by a shared_ptr already.
        view.loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_head->shared_from_this()),
                               path);
    }
    if (_tab) _tab->setStyle(Color::StarHeadTab(quality));
}

}  // namespace Module::Fairy::view
