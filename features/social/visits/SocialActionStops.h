#pragma once
// The tour's social action stops (worldchatpost, friendgive), registered by the
// social feature's module.
namespace GameBase::chat::visits {

void addActionStops();

}  // namespace GameBase::chat::visits
