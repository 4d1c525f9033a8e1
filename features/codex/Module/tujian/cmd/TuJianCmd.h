#pragma once
// The older codex's command ids, series and bonus-kind vocabulary.
#include <cstdint>
#include <string>

namespace Module::tujian::cmd {

struct TuJianCmd {
    static constexpr int32_t getTuJianListCmd = 3000;
    static constexpr int32_t updateTuJianItem = 3001;
    static constexpr int32_t wakeYingLingCmd = 3002;
    static constexpr int32_t getBaseInfoCmd = 1504;

    static constexpr uint32_t XI_LIE_TYPE_ALL = 0;
    static constexpr uint32_t XI_LIE_TYPE_JU_REN = 1;
    static constexpr uint32_t XI_LIE_TYPE_YONG_ZHE = 2;
    static constexpr uint32_t XI_LIE_TYPE_BEI_OU = 3;
    static constexpr uint32_t XI_LIE_TYPE_DA_LUAN_DOU = 4;
    // Texts of the five series names (series 0 to 4, 0 also "all").
    static constexpr int32_t TEXT_SERIES_FIRST = 257;
    // Texts of the bonus kinds 1 to 4 (attack, defence, health, other).
    static constexpr int32_t TEXT_KIND_FIRST = 1618;

    static std::string getXiLieTypeStr(uint32_t type);
    static uint32_t getXiLieTypeColor(uint32_t type);
    static std::string getArrtiTypeDes(int32_t type);
};

}  // namespace Module::tujian::cmd
