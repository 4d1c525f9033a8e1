#pragma once
// Process-wide constants (operating-system codes, the two font names, career
// icons, the digit styles of VIP levels), the two "new" flags and small helpers.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace common::Consts {

class Global {
public:
    static constexpr int32_t OS_OTHER = 0;
    static constexpr int32_t OS_ANDROID = 1;
    static constexpr int32_t OS_IOS = 2;
    static constexpr int32_t OS_WINDOWS = 3;
    static constexpr int32_t OFFSET_SIZE = -4;
    static constexpr const char* SPECIAL_FONT = "Verdana";
    static constexpr const char* NORMAL_FONT = "QV_Font";
    static constexpr int32_t MERC_1 = 1, MERC_2 = 2, MERC_3 = 3, MERC_4 = 4, MERC_5 = 5, MERC_6 = 6, MERC_7 = 7;
    static constexpr int32_t SEX_GG = 1;
    static constexpr int32_t SEX_MM = 2;
    static constexpr int32_t REQUEST_CODE = 2001;
    static constexpr const char* SUID_SPLIT_SIGN = "|";
    static constexpr const char* NEW_TIP_STATUS_CHANGE = "NEW_TIP_STATUS_CHANGE";

    static inline std::string loginType = "loginAccount";
    static inline const std::vector<std::string> MERCE_ANIMAL_NAME{};
    static inline const std::vector<std::string> MONSTER_ANIMAL_NAME{""};
    static inline bool IsShowMenuTip_ZH = false;
    static inline bool IsShowMenuTip_SYS = false;
    static inline std::vector<int32_t> VIP_STYLE_ARRAY{99, 86, 87, 88, 89, 90, 91, 92, 97, 98};
    // Entry 0 is null; entries 1..11 are {style}.
    static const std::array<std::optional<std::string>, 12>& CAREER_ICON();

    // {type1, type2[, type3]} as an open object, or null for an unknown career.
    static runtime::Value career2type(int32_t career);
    // p in whole percent (halves up), clamped to 0..1.
    static double getLoadProgress(double p);
    static std::string delQuotationMarks(const std::string& s);
    // Sets one flag and announces on the bus whether either is set.
    static void setShowMenuTipSys(bool value);
    static void setShowMenuTipZh(bool value);
    // The shared scratch date (milliseconds), one per process.
    static double& date();
};

}  // namespace common::Consts
