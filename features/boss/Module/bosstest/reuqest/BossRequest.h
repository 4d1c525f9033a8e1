#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The boss trial requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::bosstest::reuqest {

class BossRequest : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_OPEN_NEW = 2010;

    static std::shared_ptr<BossRequest> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "BossRequest is a singleton!" while the instance exists.
    BossRequest();

    std::string className() const override { return "BossRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks whether a new trial is open.
    void isOpenNewRequest();
};

}  // namespace Module::bosstest::reuqest
