#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"

#include "display/display/Sprite.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Fairy::view::getFairy {

FairyGetView::FairyGetView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_FAIRY_GET);
    hasReturnBtn = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::Fairy::view::getFairy
