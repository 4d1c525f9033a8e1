#include "ui/common/uiComponents/utils/StoreReference.h"

#include <utility>

#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace common::uiComponents::utils {

void StoreReference::replace(std::string counted) {
    std::string previous = std::exchange(mName, std::move(counted));
    if (previous.empty()) return;
    // A store already ended holds no count to give back.
    if (auto& store = ::common::Singleton<GameBase::AssetsMgr::GAssetsMgr>::slot())
        store->disposeTexture(runtime::Value(previous));
}

}  // namespace common::uiComponents::utils
