#include "features/tower/Module/gemcopy/view/GemCopyMainBeforeView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::gemcopy::view {

GemCopyMainBeforeView::GemCopyMainBeforeView() : SheetPage(GameBase::WindowMgr::model::PopKey::GEM_COPY) {}

}  // namespace Module::gemcopy::view
