#pragma once
// Partial: every key starts at its default of 1 and lives in memory; the settings issue stores them.
// The player's device-wide settings (music, effects, reminders, ...).
#include <cstdint>
#include <map>
#include <string>

#include "services/common/Singleton/Singleton.h"

namespace Module::setting::model {

class SettingManager {
    VELMORA_SINGLETON(SettingManager, Ref, getInstance, Account)
public:
    // 0 for a key that is not one of the six.
    int32_t getSettingValue(const std::string& key) const;
    // Stores the value, then announces it on the bus as {key, value}.
    void changeSettingData(const std::string& key, int32_t value);

private:
    SettingManager();
    std::map<std::string, int32_t> _valueDic;
};

}  // namespace Module::setting::model
