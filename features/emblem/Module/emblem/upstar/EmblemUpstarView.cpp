#include "features/emblem/Module/emblem/upstar/EmblemUpstarView.h"

#include "display/display/Sprite.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::emblem::upstar {

EmblemUpstarView::EmblemUpstarView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_EMBLEM_UPSTAR);
    hasReturnBtn = true;
    isShowContentBg = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::emblem::upstar
