#pragma once
// The ranking race's tabs, row states and event name.
#include <array>
#include <cstdint>

namespace Module::chongBang::model {

struct ChongBangConst {
    // Tabs (biaoQianId); their constant order follows the window keys, not the numbers.
    static constexpr int32_t BIAO_QIAN_ID_LV = 1;
    static constexpr int32_t BIAO_QIAN_ID_FIGHT_POINT = 2;
    static constexpr int32_t BIAO_QIAN_ID_ROB = 3;
    static constexpr int32_t BIAO_QIAN_ID_COPY = 4;
    static constexpr int32_t BIAO_QIAN_ID_LD = 5;
    static constexpr int32_t BIAO_QIAN_ID_YL = 6;
    static constexpr int32_t BIAO_QIAN_ID_ZL = 7;
    static constexpr int32_t BIAO_QIAN_ID_GH = 8;
    static constexpr int32_t TAB_COUNT = 8;

    static constexpr int32_t PRIZE_STATE_CAN_NOT_GET = 0;
    static constexpr int32_t PRIZE_STATE_NOT_GET = 1;
    static constexpr int32_t PRIZE_STATE_GET = 2;
    static constexpr int32_t PRIZE_STATE_SHOW_RANK = 3;

    static constexpr const char* EVENT_PRIZED_NUM_CHANGE = "chongbangPrizedNumChange";

    // The activity of each tab, tab 1 first.
    static constexpr std::array<int32_t, TAB_COUNT> ACTIVITYID_ARRAY{43, 43, 43, 43, 75, 76, 74, 77};
    // The window key of each tab, tab 1 first (tab 3 is 333, tab 4 is 332).
    static constexpr std::array<int32_t, TAB_COUNT> POP_KEYS{330, 331, 333, 332, 334, 335, 336, 337};
};

}  // namespace Module::chongBang::model
