#pragma once
// The summoning model. Partial: the slot the hero controller writes, until
// summoning lands.
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"

namespace Module::YingLingNew::ZhaoHuan::model {

class YLZhaoHuanManager : public MVCBase::MGManager {
public:
    static std::shared_ptr<YLZhaoHuanManager> getInstance();
    static void resetInstance();
    // Throws "YLZhaoHuanManager is a singleton!" while the instance exists.
    YLZhaoHuanManager();

    std::string className() const override { return "YLZhaoHuanManager"; }

    // Whether the last summon request was a free one.
    bool IsLastCallFree = false;
};

}  // namespace Module::YingLingNew::ZhaoHuan::model
