#pragma once
// The reminders to leave behind when the player goes away. Partial until the
// reminder-schedule issue: the table's rows with fixed times, and rows of kinds
// 4 and 5 only when their time source is installed (the stamina and summon data
// come later in the library order); rows outside the permitted hours (system
// values 133 to 132) are left out.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"

namespace runtime {
class Dictionary;
}

namespace GameBase::backNotify::model {

class NotifyData;

class NotifyDataMgr : public MVCBase::MGManager {
public:
    static constexpr const char* TABLE = "local_notify.xml";
    static constexpr int32_t LATEST_HOUR_VALUE = 132;
    static constexpr int32_t EARLIEST_HOUR_VALUE = 133;

    // {hour, mimute} of the next stamina-full and free-summon moments.
    static inline std::function<runtime::Value()> nextFullTiliTime;
    static inline std::function<runtime::Value()> nextZhaoHuanTime;

    static NotifyDataMgr& getInstance();
    static void resetInstance();

    std::string className() const override { return "NotifyDataMgr"; }

    std::vector<std::shared_ptr<NotifyData>> Notifys();

private:
    std::shared_ptr<runtime::Dictionary> _notifyTypeDic;
};

}  // namespace GameBase::backNotify::model
