#include "features/settings/Module/setting/model/SettingManager.h"

#include <memory>

#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"

namespace Module::setting::model {

namespace {
constexpr const char* kKeys[] = {"v", "ve", "t", "jn", "ay", "yld"};
}  // namespace

SettingManager::SettingManager() {
    for (const char* key : kKeys) _valueDic[key] = 1;
}

int32_t SettingManager::getSettingValue(const std::string& key) const {
    auto it = _valueDic.find(key);
    return it == _valueDic.end() ? 0 : it->second;
}

void SettingManager::changeSettingData(const std::string& key, int32_t value) {
    _valueDic[key] = value;
    common::Events::GameDispatcher::sendNotify(common::Events::MGEvents::EVENT_SYSTEM_SET_CHANGE,
                                               runtime::Value::object({{"key", key}, {"value", value}}));
}

}  // namespace Module::setting::model
