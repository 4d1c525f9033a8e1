#include "features/village/Module/village/view/VillageMainView.h"

#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::village::view {

VillageMainView::VillageMainView() : PopContainer(1, 0, 0) { setKey(GameBase::WindowMgr::model::PopKey::VILLAGE_MAIN); }

}  // namespace Module::village::view
