#pragma once
// The mate line-up's controller. Partial: the slot table ("small_mate.xml",
// read on first use) that the picker's mate rule asks, until the line-up
// screen lands.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGController.h"

namespace Module::YingLingNew::YLMate::controller {

// One mate slot: the player level that opens it.
struct YLMateCfg {
    int32_t id = 0;
    int32_t lv = 0;
};

class YLMateCtrl : public MVCBase::MGController {
public:
    static constexpr const char* TABLE = "small_mate.xml";

    static std::shared_ptr<YLMateCtrl> getInstance();
    static void resetInstance();
    // Throws "YLMateCtrl is a singleton!" while the instance exists.
    YLMateCtrl();

    std::string className() const override { return "YLMateCtrl"; }

    // Null for a slot without a row (or while the table cannot be read: the next lookup tries again).
    std::shared_ptr<const YLMateCfg> getCfg(int32_t slot);

private:
    bool _loaded = false;
    std::map<int32_t, std::shared_ptr<const YLMateCfg>> _cfgDic;
};

}  // namespace Module::YingLingNew::YLMate::controller
