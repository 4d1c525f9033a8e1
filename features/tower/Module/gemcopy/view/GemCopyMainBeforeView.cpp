#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"

#include "display/display/Sprite.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::gemcopy::view {

GemCopyMainBeforeView::GemCopyMainBeforeView() {
    setKey(GameBase::WindowMgr::model::PopKey::GEM_COPY);
    hasReturnBtn = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::gemcopy::view
