#pragma once
// Partial: until summoning lands.
// The summoning model. So far the slot the hero controller writes and the free-
// summon moments the reminders read.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::ZhaoHuan::model {

class YLZhaoHuanManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLZhaoHuanManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    YLZhaoHuanManager();

    std::string className() const override { return "YLZhaoHuanManager"; }

    // The server time in seconds at which the kind's next free summon is
    // ready; 0 when none is kept.
    int32_t GetRemainTime(int32_t type) const;

    // Whether the last summon request was a free one.
    bool IsLastCallFree = false;
    // Next free-summon moments by summon kind (the summoning messages fill them).
    std::map<int32_t, int32_t> mRemainTimes;
};

}  // namespace Module::YingLingNew::ZhaoHuan::model
