#include "features/tower/Module/common/SheetPage.h"

#include "display/display/Sprite.h"

namespace Module::tower {

// One empty sprite is both the skin and a child, so whatever is added to the skin belongs to the
// page.
SheetPage::SheetPage(int32_t key) {
    setKey(key);
    hasReturnBtn = true;
    _canSplit = true;
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::tower
