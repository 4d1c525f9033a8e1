#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The album list and count.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::tujian::model {

class TuJianProxy : public MVCBase::MGManager {
public:
    static std::shared_ptr<TuJianProxy> instance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "TuJianProxy is a singleton!" while the instance exists.
    TuJianProxy();

    std::string className() const override { return "TuJianProxy"; }
};

}  // namespace Module::tujian::model
