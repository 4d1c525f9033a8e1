#include "features/tower/Module/huizhangcopy/view/HZCopyView.h"

#include "display/display/Sprite.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::huizhangcopy::view {

HZCopyView::HZCopyView() {
    setKey(GameBase::WindowMgr::model::PopKey::HZ_COPY);
    hasReturnBtn = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::huizhangcopy::view
