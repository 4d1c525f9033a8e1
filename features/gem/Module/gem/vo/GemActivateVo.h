#pragma once
// One set-bonus tier of "gem_activate.xml": how many line-up gems of at least
// which level it needs, and the bonuses it gives (one per row of the tier).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::itemCmd {
class SCMDItemAttri;
}

namespace Module::gem::vo {

class GemActivateVo {
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t num = 0;
    std::string desc;
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemAttri>> buf;
};

}  // namespace Module::gem::vo
