#pragma once
// One set-bonus tier of "emblem_active.xml": how many line-up emblems need
// which strengthening level, and the bonuses it gives (one per row of the tier).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Socket::itemCmd {
class SCMDItemAttri;
}

namespace Module::emblem::vo {

class EmblemActiveVo {
public:
    int32_t activeLv = 0;
    int32_t emblemLv = 0;
    int32_t emblemNum = 0;
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemAttri>> buf;
    std::string desc;
};

}  // namespace Module::emblem::vo
