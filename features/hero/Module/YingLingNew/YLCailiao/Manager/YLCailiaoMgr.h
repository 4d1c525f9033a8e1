#pragma once
// Partial: only the material-source rows; the hero materials' own work completes it.
// The hero-materials model. So far only the material-source rows ("yl_cp_des.xml"):
// where each growth material comes from.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::YingLingNew::Start::model::vo {
class MercStuff2Vo;
}

namespace Module::YingLingNew::YLCailiao::Manager {

class YLCailiaoMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLCailiaoMgr, Shared, getInstance, Account)
public:
    using Stuff = std::shared_ptr<Start::model::vo::MercStuff2Vo>;
    static constexpr const char* STUFF_TABLE = "yl_cp_des.xml";

    YLCailiaoMgr();
    std::string className() const override { return "YLCailiaoMgr"; }

    // The row of material `id`, null when the table has none. The table is read
    // on first use; one that cannot be read is logged and read again next time.
    Stuff getStuffById(int32_t id);

private:
    bool mStuffRead = false;
    std::map<int32_t, Stuff> mStuffs;
};

}  // namespace Module::YingLingNew::YLCailiao::Manager
