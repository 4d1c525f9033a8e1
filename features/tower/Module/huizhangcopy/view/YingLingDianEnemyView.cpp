#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"

#include "display/display/Sprite.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::huizhangcopy::view {

YingLingDianEnemyView::YingLingDianEnemyView() {
    setKey(GameBase::WindowMgr::model::PopKey::YLD_COPY_ENEMY);
    hasReturnBtn = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::huizhangcopy::view
