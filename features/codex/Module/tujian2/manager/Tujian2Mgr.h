#pragma once
// Partial: the codex messages that fill the collected list come with the codex's own work.
// The hero codex model: the hero config ids the codex records as obtained.
#include <cstdint>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::tujian2::manager {

class Tujian2Mgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(Tujian2Mgr, Shared, getInstance, Account)
public:
    std::string className() const override { return "Tujian2Mgr"; }

    std::vector<int32_t> _hasArr;
};

}  // namespace Module::tujian2::manager
