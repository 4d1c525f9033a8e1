#include "login/GameBase/backNotify/model/NotifyDataMgr.h"

#include <optional>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "login/GameBase/backNotify/model/NotifyData.h"
#include "platform/runtime/lang/Dictionary.h"

namespace GameBase::backNotify::model {

namespace {

std::shared_ptr<NotifyDataMgr> gNotifyDataMgr;

std::optional<int32_t> sysValue(int32_t id) {
    runtime::Value v = GameMain::Model::EntryMgr::getInstance()->getSysValue(id);
    if (v.isNullish()) return std::nullopt;
    return v.toInt();
}

}  // namespace

NotifyDataMgr& NotifyDataMgr::getInstance() {
    if (!gNotifyDataMgr) gNotifyDataMgr = std::make_shared<NotifyDataMgr>();
    return *gNotifyDataMgr;
}

void NotifyDataMgr::resetInstance() { gNotifyDataMgr.reset(); }

std::vector<std::shared_ptr<NotifyData>> NotifyDataMgr::Notifys() {
    using SoundMgr::XMLParser;
    if (!_notifyTypeDic) _notifyTypeDic = XMLParser::parseItem2DicArr(XMLParser::recordOf<NotifyData>(), "type", TABLE);
    std::optional<int32_t> latest = sysValue(LATEST_HOUR_VALUE);
    std::optional<int32_t> earliest = sysValue(EARLIEST_HOUR_VALUE);
    std::vector<std::shared_ptr<NotifyData>> out;
    _notifyTypeDic->forEach([&](const runtime::Value&, const runtime::Value& rows) {
        auto items = rows.getArray();
        if (!items) return;
        for (const runtime::Value& row : *items) {
            auto data = row.as<NotifyData>();
            if (!data) continue;
            if (data->type == NotifyData::STAMINA_FULL || data->type == NotifyData::FREE_SUMMON) {
                const auto& source = data->type == NotifyData::STAMINA_FULL ? nextFullTiliTime : nextZhaoHuanTime;
                if (!source) continue;
                runtime::Value time = source();
                data->hour = time.get("hour").toInt();
                data->minute = time.get("mimute").toInt();
            }
            if (earliest && data->hour < *earliest) continue;
            if (latest && data->hour > *latest) continue;
            out.push_back(data);
        }
    });
    return out;
}

}  // namespace GameBase::backNotify::model
