#include "features/codex/Module/tujian3/view/Tujian3View.h"

#include "display/display/Sprite.h"

namespace Module::tujian3::view {

Tujian3View::Tujian3View() {
    setKey(KEY);
    hasReturnBtn = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::tujian3::view
