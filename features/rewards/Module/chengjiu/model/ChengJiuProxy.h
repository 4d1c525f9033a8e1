#pragma once
// Partial: its dispose() is the first-data reset; the feature completes it.
// The achievement list and counts.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::chengjiu::model {

class ChengJiuProxy : public MVCBase::MGManager {
public:
    static std::shared_ptr<ChengJiuProxy> instance();
    // Disposes and drops the manager (tests).
    static void resetInstance();

    // Throws "ChengJiuProxy is a singleton!" while the instance exists.
    ChengJiuProxy();

    std::string className() const override { return "ChengJiuProxy"; }
};

}  // namespace Module::chengjiu::model
