#include "features/tower/Module/huizhangcopy/view/YingLingDianCopyView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::huizhangcopy::view {

YingLingDianCopyView::YingLingDianCopyView() : SheetPage(GameBase::WindowMgr::model::PopKey::YLD_COPY) {}

}  // namespace Module::huizhangcopy::view
