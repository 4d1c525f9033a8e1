#include "features/tower/Module/gemcopy/view/GemCopyView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::gemcopy::view {

GemCopyView::GemCopyView() : SheetPage(GameBase::WindowMgr::model::PopKey::GEM_COPY) {}

}  // namespace Module::gemcopy::view
