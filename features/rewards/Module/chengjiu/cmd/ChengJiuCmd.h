/*
 * Names the achievement commands 2900 to 2903 as compile-time constants, so code can refer to them
 * without repeating the numbers.
 */
#pragma once
// The achievements' command ids.
#include <cstdint>

namespace Module::chengjiu::cmd {

class ChengJiuCmd {
public:
    static constexpr int32_t chengJiuInitCmd = 2900;
    static constexpr int32_t chengJiuUpdateCmd = 2901;
    static constexpr int32_t getChengJiuItemCmd = 2902;
    static constexpr int32_t updateCurrentChengJiu = 2903;
};

}  // namespace Module::chengjiu::cmd
