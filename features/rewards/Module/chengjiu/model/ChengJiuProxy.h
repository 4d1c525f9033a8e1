#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The achievement list and counts.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::chengjiu::model {

class ChengJiuProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON(ChengJiuProxy, Shared, instance, Account)
public:
    ChengJiuProxy();

    std::string className() const override { return "ChengJiuProxy"; }
};

}  // namespace Module::chengjiu::model
