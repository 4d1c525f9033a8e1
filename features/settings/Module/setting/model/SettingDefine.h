#pragma once
// Names and places of the local settings: the device-wide file of six signed
// bytes and the per-account record file.
#include <array>
#include <cstdint>
#include <string>

#include "core/Config/AccountInfo.h"

namespace Module::setting::model {

class SettingDefine {
public:
    static constexpr const char* SODIR = "settingData/";
    static constexpr const char* SOPATH = "settingData/set.d";
    // A key's place here is its byte's place in SOPATH.
    static constexpr std::array<const char*, 6> K_VALUES = {"v", "ve", "t", "jn", "ay", "yld"};
    static constexpr const char* HEAD_ID = "headId";
    static constexpr std::array<const char*, 1> OBJECT_KEYS = {HEAD_ID};
    static constexpr int32_t STATE_SELECT = 1;
    static constexpr int32_t STATE_UNSELECT = -1;
    // The value of a key whose byte is missing.
    static constexpr int32_t DEFAULT_VALUE = 1;

    // The account's record file, formed from the integer id only (never a server string).
    static std::string SOBJPATH() { return std::string(SODIR) + std::to_string(Config::AccountInfo::id) + "set.o"; }

    // Position of a device-wide key, -1 for any other.
    static constexpr int indexOf(std::string_view key) {
        for (size_t i = 0; i < K_VALUES.size(); ++i)
            if (key == K_VALUES[i]) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace Module::setting::model
