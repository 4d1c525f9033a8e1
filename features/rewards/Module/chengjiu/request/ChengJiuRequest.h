#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The achievement requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::chengjiu::request {

class ChengJiuRequest : public MVCBase::MGController {
    VELMORA_SINGLETON(ChengJiuRequest, Shared, instance, Account)
public:
    static constexpr int32_t CMD_ACHIEVEMENTS = 2900;

    ChengJiuRequest();

    std::string className() const override { return "ChengJiuRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChengJiuRequest>::endIfCurrent(this); }

    // Asks for the achievements.
    void requestInitData();
};

}  // namespace Module::chengjiu::request
