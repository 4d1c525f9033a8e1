#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The achievement requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::chengjiu::request {

class ChengJiuRequest : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_ACHIEVEMENTS = 2900;

    static std::shared_ptr<ChengJiuRequest> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "ChengJiuRequest is a singleton!" while the instance exists.
    ChengJiuRequest();

    std::string className() const override { return "ChengJiuRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the achievements.
    void requestInitData();
};

}  // namespace Module::chengjiu::request
