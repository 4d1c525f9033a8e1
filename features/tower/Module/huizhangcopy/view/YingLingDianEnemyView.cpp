#include "features/tower/Module/huizhangcopy/view/YingLingDianEnemyView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::huizhangcopy::view {

YingLingDianEnemyView::YingLingDianEnemyView() : SheetPage(GameBase::WindowMgr::model::PopKey::YLD_COPY_ENEMY) {}

}  // namespace Module::huizhangcopy::view
