#include "features/fairy/Module/Fairy/view/change/FairyChangeView.h"

#include "display/display/Sprite.h"

namespace Module::Fairy::view::change {

FairyChangeView::FairyChangeView(int32_t type, int32_t key) : TYPE(type) {
    setKey(key);
    hasReturnBtn = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::Fairy::view::change
