#pragma once
// Partial: the main screen makes it at start, its dispose() is the first-data reset; the feature completes it.
// The hero exchange controller; dispose() is the first-data reset.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::yingLingExchange::controller {

class YLExchangeConroller : public MVCBase::MGController {
public:
    static std::shared_ptr<YLExchangeConroller> getInstance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "YLExchangeConroller is a singleton!" while the instance exists.
    YLExchangeConroller();

    std::string className() const override { return "YLExchangeConroller"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the offered heroes of a refresh type.
    void toFresh(int32_t type);
};

}  // namespace Module::yingLingExchange::controller
