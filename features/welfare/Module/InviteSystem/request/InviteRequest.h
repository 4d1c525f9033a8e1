#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The invitation requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::InviteSystem::request {

class InviteRequest : public MVCBase::MGController {
    VELMORA_SINGLETON(InviteRequest, Shared, instance, Account)
public:
    static constexpr int32_t CMD_INVITE_DATA = 107;

    InviteRequest();

    std::string className() const override { return "InviteRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<InviteRequest>::endIfCurrent(this); }

    // Asks for the invitation data.
    void getInviteDataReq();
};

}  // namespace Module::InviteSystem::request
