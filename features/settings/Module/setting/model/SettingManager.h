#pragma once
// The player's local settings: six device-wide values (music, sound effects,
// reminders, hit effects, ultimate animation, the hero hall's tab) in one file
// of six signed bytes, and one record per account (the head picture id) in an
// AMF3 file. Each file is read from disk once per process, rewritten whole on
// a change, and every change is announced as "evt_system_set_change" {key, value}
// once it is readable here.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/settings/Module/setting/model/SettingDefine.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::setting::model {

class SettingFiles;

class SettingManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(SettingManager, Ref, getInstance, Process)
public:
    std::string className() const override { return "SettingManager"; }

    // 0 for a key that is neither one of the six nor set since; loads the six on first use.
    int32_t getSettingValue(std::string_view key);
    // Writes the six bytes with the new value at the key's place, then announces it.
    void changeSettingData(const std::string& key, int32_t value);
    // The key's signed byte in the file as read, 1 when the file is too short.
    int32_t getHardSettingValue(std::string_view key);
    void initSettingValue();

    // The head picture id; the first read of an account stores its record again
    // and tells the server (message 104).
    int32_t headId();
    // Stores the id in the account's record, then sends it (message 104).
    void setHeadId(int32_t id);
    static int32_t defaultHeadId();
    // The whole record (null: none) or one member; an empty key stores and returns defaultHeadId.
    runtime::Value getHardInfoValue(const std::string& key);
    void changeSettingInfo(const std::string& key, const runtime::Value& value);
    void initInfoValue();
    // Forgets the account's record; the next head-id read loads the account then logged in.
    void clearPrivateInfo();
    bool hasInfo() const { return !_settingInfo.isNull(); }

    // The rename panel's announce choice, 0 or 1; kept in memory only.
    int32_t isNoticWorld = 0;

    // Tests and benchmarks read and write through their own files.
    void setFiles(std::shared_ptr<SettingFiles> files);

private:
    SettingManager();
    const std::vector<uint8_t>& fileBytes(const std::string& path);
    void saveFile(const std::string& path, std::vector<uint8_t> bytes);
    // The record the account's bytes hold; null when there is none or it does not decode.
    runtime::Value decodeInfo(const std::string& path);
    void announce(const std::string& key, const runtime::Value& value);

    std::shared_ptr<SettingFiles> mFiles;
    // Bytes of each file as last read or written, so no file is read twice.
    std::map<std::string, std::vector<uint8_t>> mFileBytes;
    // The six values once loaded; keys outside the six that were changed live beside them.
    bool mLoaded = false;
    std::array<int32_t, SettingDefine::K_VALUES.size()> _valueDic{};
    std::map<std::string, int32_t, std::less<>> mOtherValues;
    runtime::Value _settingInfo = runtime::Value::null();
    // The record file _settingInfo came from: another account's path means a switch.
    std::string mInfoPath;
};

}  // namespace Module::setting::model
