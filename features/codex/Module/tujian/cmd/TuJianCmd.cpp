/*
 * Turns series and bonus-kind numbers into display texts and colours; numbers outside the known
 * range give an empty text or white.
 */
#include "features/codex/Module/tujian/cmd/TuJianCmd.h"

#include <array>

#include "core/Config/LanguageConfig.h"

namespace Module::tujian::cmd {

using Config::LanguageConfig;

std::string TuJianCmd::getXiLieTypeStr(uint32_t type) {
    if (type > XI_LIE_TYPE_DA_LUAN_DOU) return "";
    // Series 3 reads text 257 + 3 = 260.
    return LanguageConfig::Get(TEXT_SERIES_FIRST + static_cast<int32_t>(type));
}

uint32_t TuJianCmd::getXiLieTypeColor(uint32_t type) {
    static constexpr std::array<uint32_t, 5> COLORS = {0xFFFFFF, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xEB6100};
    return type < COLORS.size() ? COLORS[type] : 0xFFFFFF;
}

std::string TuJianCmd::getArrtiTypeDes(int32_t type) {
    if (type == 0) return LanguageConfig::Get(TEXT_SERIES_FIRST);
    // Kinds start at 1, hence the minus one: kind 2 reads text 1619.
    if (type >= 1 && type <= 4) return LanguageConfig::Get(TEXT_KIND_FIRST + type - 1);
    return "";
}

}  // namespace Module::tujian::cmd
