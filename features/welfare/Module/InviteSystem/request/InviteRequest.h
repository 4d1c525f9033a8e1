#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The invitation requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::InviteSystem::request {

class InviteRequest : public MVCBase::MGController {
public:
    static constexpr int32_t CMD_INVITE_DATA = 107;

    static std::shared_ptr<InviteRequest> instance();
    // Disposes and drops the controller (tests).
    static void resetInstance();

    // Throws "InviteRequest is a singleton!" while the instance exists.
    InviteRequest();

    std::string className() const override { return "InviteRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override;

    // Asks for the invitation data.
    void getInviteDataReq();
};

}  // namespace Module::InviteSystem::request
