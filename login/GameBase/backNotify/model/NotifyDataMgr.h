#pragma once
// The reminders to leave behind when the player goes away: the rows of
// "local_notify.xml" (read once), with the stamina-full and free-summon rows
// (kinds 4 and 5) timed anew on every request at the next ten-minute mark after
// the computed moment, and only rows whose hour lies within the permitted hours
// (system values 133 to 132).
//
// Computed times keep their days: a wait longer than a day is not folded into
// the next 24 hours. A stamina time that needs the restore rate (system value 8)
// while that value is not above 0 is left out. The stamina, its VIP cap and the
// free summons are asked of later libraries (NotifyMainScreenAsks,
// NotifyHeroAsks).
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace GameBase::backNotify::model {

class NotifyData;

class NotifyDataMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(NotifyDataMgr, Ref, getInstance, Process)
public:
    using Row = std::shared_ptr<NotifyData>;

    static constexpr const char* TABLE = "local_notify.xml";
    static constexpr int32_t STAMINA_LIMIT_VALUE = 7;
    static constexpr int32_t STAMINA_PER_FIVE_MINUTES_VALUE = 8;
    static constexpr int32_t FULL_STAMINA_MINUTES_VALUE = 131;
    static constexpr int32_t LATEST_HOUR_VALUE = 132;
    static constexpr int32_t EARLIEST_HOUR_VALUE = 133;
    // The wait for a free summon when no kind has one pending.
    static constexpr double DEFAULT_SUMMON_SECONDS = 1800;
    // Waits are cut to a year: beyond that a reminder means nothing, and the
    // minute count stays a small integer whatever the inputs.
    static constexpr int64_t MAX_WAIT_MINUTES = 366 * 24 * 60;

    // A time of day, `days` after today.
    struct NotifyTime {
        int32_t hour = 0;
        int32_t mimute = 0;
        int32_t days = 0;
        bool operator==(const NotifyTime&) const = default;
    };

    // The device's local date and time (NotifyClockAsks; tests fix it).
    static std::tm now();

    std::string className() const override { return "NotifyDataMgr"; }

    // Builds the reminder list (the same row objects on every request).
    std::vector<Row> Notifys();
    // None when the restore rate is needed and not above 0.
    std::optional<NotifyTime> getNextFullTiliTime();
    NotifyTime getNextZhaoHuanTime();
    // The rows of one kind, reading the table first if needed.
    std::vector<Row> getTypeArr(int32_t key);
    void checkXmlParse();
    // Reads the table; one that cannot be read is logged and read again at the next request.
    void parseXml();

    // The time of day `minutes` after the start of hour `hour` of today, moved
    // on to the next ten-minute mark strictly after it.
    static NotifyTime tenMinuteStep(int32_t hour, int64_t minutes);

private:
    std::optional<std::map<int32_t, std::vector<Row>>> _notifyTypeDic;
    std::vector<Row> _notifys;
};

}  // namespace GameBase::backNotify::model
