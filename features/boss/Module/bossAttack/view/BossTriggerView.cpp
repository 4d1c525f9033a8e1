#include "features/boss/Module/bossAttack/view/BossTriggerView.h"

#include "net/Socket/bossAttackCmd/SCMD2201.h"

namespace Module::bossAttack::view {

void BossTriggerView::returnHandler() { dispatchEventWith(RETURN); }

}  // namespace Module::bossAttack::view
