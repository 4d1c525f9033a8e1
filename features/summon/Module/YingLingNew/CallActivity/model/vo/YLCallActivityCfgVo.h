#pragma once
// One reward row of the summon event ("yl_call_active.xml"): the rank band of a
// ranking kind, its gift and the activities it belongs to.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::YingLingNew::CallActivity::model::vo {

class YLCallActivityCfgVo {
public:
    int32_t id = 0;
    int32_t type = 0;
    // Worst rank of the band (inclusive).
    int32_t upper_limit = 0;
    // Best rank of the band (inclusive).
    int32_t lower_limit = 0;
    std::string condition;
    std::vector<std::string> activity_id_list;
    std::shared_ptr<Module::Item::Record::ItemCfg> gift_cfg;

    int32_t gift_id() const { return _gift_id; }
    // Looks the gift up in the item store; no definition leaves it null.
    void set_gift_id(int32_t id);
    // Empty without a definition.
    std::string gift_name() const;
    std::string gift_icon_path() const;
    // lower_limit <= rank <= upper_limit.
    bool holds(int32_t rank) const { return rank >= lower_limit && rank <= upper_limit; }

private:
    int32_t _gift_id = 0;
};

}  // namespace Module::YingLingNew::CallActivity::model::vo
