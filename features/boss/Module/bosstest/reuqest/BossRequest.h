#pragma once
// Partial: the main screen sends its first requests; the feature completes it.
// The boss trial requests.
#include <cstdint>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::bosstest::reuqest {

class BossRequest : public MVCBase::MGController {
    VELMORA_SINGLETON(BossRequest, Shared, instance, Account)
public:
    static constexpr int32_t CMD_OPEN_NEW = 2010;

    BossRequest();

    std::string className() const override { return "BossRequest"; }
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<BossRequest>::endIfCurrent(this); }

    // Asks whether a new trial is open.
    void isOpenNewRequest();
};

}  // namespace Module::bosstest::reuqest
