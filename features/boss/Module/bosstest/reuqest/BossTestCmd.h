#pragma once
// The boss trial's command ids.
#include <cstdint>

namespace Module::bosstest::reuqest {

class BossTestCmd {
public:
    static constexpr int32_t bossUpdateCmd = 2005;
    static constexpr int32_t bossOpenCmd = 2006;
    static constexpr int32_t bossWarUpdateCmd = 2007;
    static constexpr int32_t isOpenNewCmd = 2010;
};

}  // namespace Module::bosstest::reuqest
