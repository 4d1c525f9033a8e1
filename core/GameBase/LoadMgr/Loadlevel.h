/*
 * Numbers the six loading queues from 0, the most urgent, to 5, the least; MIN and MAX repeat the
 * ends of that range.
 */
#pragma once
#include <cstdint>

namespace GameBase::LoadMgr {

// Priorities of the file loader's queues.
class Loadlevel {
public:
    static constexpr int32_t MIN = 0;
    static constexpr int32_t URGENT = 0;
    static constexpr int32_t HIGHT = 1;
    static constexpr int32_t MID = 2;
    static constexpr int32_t LOW = 3;
    static constexpr int32_t LOWER = 4;
    static constexpr int32_t LOWEST = 5;
    static constexpr int32_t MAX = 5;
};

}  // namespace GameBase::LoadMgr
