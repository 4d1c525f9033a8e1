/*
 * Turns the parsed table into the list of reminders due. A request parses the table if none is
 * held, walks the rows by kind, works out fresh times for the computed kinds from the local clock,
 * system values and answers from other features, and then filters by hour. Both computed times are
 * counted in minutes from the start of the current hour and pass through the same ten-minute
 * rounding, which splits them into days, hour and minute.
 */
#include "login/GameBase/backNotify/model/NotifyDataMgr.h"

#include <algorithm>
#include <cmath>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "login/GameBase/backNotify/model/NotifyClockAsks.h"
#include "login/GameBase/backNotify/model/NotifyData.h"
#include "login/GameBase/backNotify/model/NotifyHeroAsks.h"
#include "login/GameBase/backNotify/model/NotifyMainScreenAsks.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"

namespace GameBase::backNotify::model {

using common::Seams::Seam;
using GameBase::Log::controller::SLOG;

namespace {

// Keeps a missing value apart from a stored 0, so each caller can choose its own default or drop
// the limit.
std::optional<int32_t> sysValue(int32_t id) {
    runtime::Value v = GameMain::Model::EntryMgr::getInstance()->getSysValue(id);
    if (v.isNullish()) return std::nullopt;
    return v.toInt();
}

// An answer, or `fallback` when it fails: a reminder list must come out of a
// deactivation whatever an answering library does.
template <class T, class Question>
T ask(Question question, T fallback, const char* what) {
    try {
        return question();
    } catch (...) {
        runtime::reportCaught(what);
        return fallback;
    }
}

int64_t wholeMinutes(double minutes) {
    if (!(minutes > 0)) return 0;  // also NaN
    // The cap is applied while the number is still a double, because casting an infinite or huge
    // double to an integer is undefined.
    return static_cast<int64_t>(std::min(std::floor(minutes), static_cast<double>(NotifyDataMgr::MAX_WAIT_MINUTES)));
}

}  // namespace

std::tm NotifyDataMgr::now() {
    if (Seam<NotifyClockAsks>::provided()) return Seam<NotifyClockAsks>::ask().localTime();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

void NotifyDataMgr::parseXml() {
    using SoundMgr::XMLParser;
    try {
        auto table = XMLParser::parseItem2DicArr(XMLParser::recordOf<NotifyData>(), "type", TABLE);
        std::map<int32_t, std::vector<Row>> byType;
        table->forEach([&byType](const runtime::Value& key, const runtime::Value& rows) {
            auto items = rows.getArray();
            if (!items) return;
            auto& list = byType[key.toInt()];
            for (const runtime::Value& row : *items)
                if (auto data = row.as<NotifyData>()) list.push_back(data);
        });
        // The member is set only after the whole table was read, so a runtime error on the way
        // leaves it as it was, and checkXmlParse tries again while it is unset.
        _notifyTypeDic = std::move(byType);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string(TABLE) + ": " + e.what());
    }
}

void NotifyDataMgr::checkXmlParse() {
    if (!_notifyTypeDic) parseXml();
}

std::vector<NotifyDataMgr::Row> NotifyDataMgr::getTypeArr(int32_t key) {
    checkXmlParse();
    if (!_notifyTypeDic) return {};
    auto it = _notifyTypeDic->find(key);
    return it == _notifyTypeDic->end() ? std::vector<Row>{} : it->second;
}

NotifyDataMgr::NotifyTime NotifyDataMgr::tenMinuteStep(int32_t hour, int64_t minutes) {
    // The mark is strictly later even when minutes is already a multiple of ten: 30 gives 40. For
    // hour 23 and minute 55 the mark is 60 and fromMidnight 1440, which comes out as 0:00 one day
    // ahead.
    const int64_t mark = 10 + 10 * (minutes / 10);
    const int64_t fromMidnight = int64_t(hour) * 60 + mark;
    NotifyTime time;
    time.days = static_cast<int32_t>(fromMidnight / (24 * 60));
    time.hour = static_cast<int32_t>(fromMidnight / 60 % 24);
    time.mimute = static_cast<int32_t>(mark % 60);
    return time;
}

std::optional<NotifyDataMgr::NotifyTime> NotifyDataMgr::getNextFullTiliTime() {
    const std::tm local = now();
    const int64_t power =
        ask<int64_t>([] { return Seam<NotifyMainScreenAsks>::ask().power(); }, 0, "NotifyDataMgr stamina");
    std::optional<int32_t> limit = ask<std::optional<int32_t>>(
        [] { return Seam<NotifyMainScreenAsks>::ask().vipPowerLimit(); }, std::nullopt, "NotifyDataMgr VIP");
    // An answer from the main screen wins; the system value serves when there is none or asking
    // failed.
    if (!limit) limit = sysValue(STAMINA_LIMIT_VALUE).value_or(0);
    int64_t minutes = 0;
    if (power < *limit) {
        const int32_t perFive = sysValue(STAMINA_PER_FIVE_MINUTES_VALUE).value_or(0);
        if (perFive <= 0) {
            SLOG::WARN("stamina reminder left out: no stamina restore rate (system value 8)");
            return std::nullopt;
        }
        // The current minute is added because the count runs from the start of the hour. At 10:20
        // with 60 stamina missing and a rate of 1, this is 20 + 300 = 320, so the mark is 330 and
        // the reminder falls at 15:30.
        minutes = wholeMinutes(local.tm_min + double(*limit - power) / perFive * 5);
    } else {
        minutes = wholeMinutes(local.tm_min + double(sysValue(FULL_STAMINA_MINUTES_VALUE).value_or(0)));
    }
    // The lower bound keeps the mark after the present minute even if the computed count came out
    // smaller.
    return tenMinuteStep(local.tm_hour, std::max<int64_t>(minutes, local.tm_min));
}

NotifyDataMgr::NotifyTime NotifyDataMgr::getNextZhaoHuanTime() {
    const std::tm local = now();
    const double serverNow = TimeMgr::TimeMgr::getInstance()->serverTimeSec();
    double remaining = 0;
    const auto moments = ask<std::vector<double>>([] { return Seam<NotifyHeroAsks>::ask().freeSummonMoments(); }, {},
                                                  "NotifyDataMgr summons");
    for (double moment : moments) {
        const double r = moment - serverNow;
        // Moments already past are skipped, and 0 means that none has been found yet, so the
        // nearest future one remains.
        if (r > 0 && (remaining == 0 || r < remaining)) remaining = r;
    }
    if (remaining == 0) remaining = DEFAULT_SUMMON_SECONDS;
    // At least one minute is waited. With 90 seconds left at 10:29 the sum is 30.5, cut to 30, and
    // the reminder falls at 10:40.
    const double waitMinutes = std::max(1.0, remaining / 60);
    return tenMinuteStep(local.tm_hour, std::max<int64_t>(wholeMinutes(local.tm_min + waitMinutes), local.tm_min));
}

std::vector<NotifyDataMgr::Row> NotifyDataMgr::Notifys() {
    checkXmlParse();
    const std::optional<int32_t> latest = sysValue(LATEST_HOUR_VALUE);
    const std::optional<int32_t> earliest = sysValue(EARLIEST_HOUR_VALUE);
    _notifys.clear();
    if (!_notifyTypeDic) return _notifys;
    for (const auto& [type, rows] : *_notifyTypeDic) {
        for (const Row& row : rows) {
            std::optional<NotifyTime> time;
            if (row->type == NotifyData::FREE_SUMMON) time = getNextZhaoHuanTime();
            if (row->type == NotifyData::STAMINA_FULL) {
                time = getNextFullTiliTime();
                if (!time) continue;
            }
            if (time) {
                // This writes into the row objects held in the table, so rows handed out earlier,
                // also by getTypeArr, show the new time.
                row->hour = time->hour;
                row->minute = time->mimute;
                row->daysAhead = time->days;
            }
            // Both bounds are inclusive and compare the hour alone: with a latest hour of 22, a
            // reminder at 22:50 stays. A missing system value leaves its side open.
            if (earliest && row->hour < *earliest) continue;
            if (latest && row->hour > *latest) continue;
            _notifys.push_back(row);
        }
    }
    return _notifys;
}

}  // namespace GameBase::backNotify::model
