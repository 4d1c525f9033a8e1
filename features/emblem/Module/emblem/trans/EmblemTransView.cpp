#include "features/emblem/Module/emblem/trans/EmblemTransView.h"

#include "display/display/Sprite.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::emblem::trans {

EmblemTransView::EmblemTransView() {
    setKey(GameBase::WindowMgr::model::PopKey::UI_EMBLEM_TRANS);
    hasReturnBtn = true;
    isShowContentBg = true;
    _canSplit = true;
    // Until its layout comes the page is an empty sheet the content area can show.
    _skin = std::make_shared<engine::display::Sprite>();
    addChild(_skin);
}

}  // namespace Module::emblem::trans
