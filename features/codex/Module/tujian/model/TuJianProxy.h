#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The album list and count.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::tujian::model {

class TuJianProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON(TuJianProxy, Shared, instance, Account)
public:
    TuJianProxy();

    std::string className() const override { return "TuJianProxy"; }
};

}  // namespace Module::tujian::model
