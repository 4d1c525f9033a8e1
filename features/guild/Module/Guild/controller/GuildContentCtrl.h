#pragma once
// Partial: the main screen makes it at start; the feature completes it.
// The guild pages' controller. Its pages are not built yet: opening the guild
// area does nothing so far.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::Guild::controller {

class GuildContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildContentCtrl, Shared, getInstance, Account)
public:
    GuildContentCtrl();

    std::string className() const override { return "GuildContentCtrl"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildContentCtrl>::endIfCurrent(this); }

    // Shows the guild area on the page of `key` (0: the main page, or the apply
    // page without a guild).
    void openGuildUI(int32_t key);
};

}  // namespace Module::Guild::controller
