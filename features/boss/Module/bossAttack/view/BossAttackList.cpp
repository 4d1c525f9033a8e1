/*
 * Creates a cell for a boss record and refills an existing cell with another one, reading the
 * list's data value as an SCMD2207Node in both cases.
 */
#include "features/boss/Module/bossAttack/view/BossAttackList.h"

#include "features/boss/Module/bossAttack/view/BossAttackItem.h"
#include "net/Socket/bossAttackCmd/SCMD2207Node.h"

namespace Module::bossAttack::view {

BossAttackList::DisplayObjectPtr BossAttackList::fillCell(const runtime::Value& data) {
    return std::make_shared<BossAttackItem>(data.as<Socket::bossAttackCmd::SCMD2207Node>());
}

void BossAttackList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // A renderer of another type is left as it is.
    if (auto* cell = dynamic_cast<BossAttackItem*>(renderer.get()))
        cell->UpdateData(data.as<Socket::bossAttackCmd::SCMD2207Node>());
}

}  // namespace Module::bossAttack::view
