#pragma once
// Partial: the inlay, composition and tip pages and their window events come with the gem pages' own work.
// The gems' controller: inlays a gem in a hero (1524) and takes one off
// (1525). Both first change the hero's own stats record (attack, defence,
// health and its gem list) and, for an inlay, the bag, so the pages show the
// change before the server's hero and bag messages confirm it.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::gem::controller {

class GemCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GemCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_WEAR = 1524;
    static constexpr int32_t CMD_TAKEOFF = 1525;

    GemCtrl();

    std::string className() const override { return "GemCtrl"; }

    // Nothing changes and nothing is sent when the hero has no stats record or
    // the gem no definition; holes and kinds are the callers' test.
    void wear(int32_t heroId, int32_t gemId);
    void takeoff(int32_t heroId, int32_t gemId);

    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GemCtrl>::endIfCurrent(this); }
};

}  // namespace Module::gem::controller
