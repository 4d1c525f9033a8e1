/*
 * Joins the static mission table with the progress the server reports and derives from both the
 * numbers shown on the page and on badges. parseXml fills _dic with rows whose progress is still
 * zero; wrapActiveInfo later writes into those same shared rows, so a holder of a Mission sees new
 * progress without asking again. The points total is never stored: it is summed over the listed
 * rows on demand, and the chest count compares it with each chest's threshold.
 */
#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/rewards/Module/common/WireValue.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "net/Socket/activeReward/SCMD601Info.h"
#include "net/Socket/activeReward/SCMD602Info.h"

namespace Module::activeReward::model {

using GameBase::Log::controller::SLOG;
using rewards::intAttr;
using rewards::wireInt;

ActiveRewardMgr::ActiveRewardMgr() : MarketMgr(AsBase{}) { parseXml(); }

void ActiveRewardMgr::parseXml() {
    SLOG::RE();
    // Cleared before the load, so a table that cannot be read leaves no missions, and
    // wrapActiveInfo then returns false for each report. Parsing again also drops the progress
    // gathered so far.
    _dic.clear();
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE);
    } catch (const std::exception& e) {
        SLOG::ERROR(std::string("table ") + TABLE + " not read: " + e.what());
    }
    if (doc) {
        for (const auto& item : doc->document_element().children("item")) {
            auto row = std::make_shared<vo::ActiveRewardContentCfg>();
            row->id = intAttr(item, "id");
            row->contenStr = item.attribute("contenStr").as_string();
            row->allActivePoints = intAttr(item, "allActivePoints");
            row->type = intAttr(item, "type");
            row->link = intAttr(item, "link");
            row->description = item.attribute("description").as_string();
            row->sortKey = intAttr(item, "sortKey");
            // A later row with the same id replaces the earlier one.
            _dic[row->id] = row;
        }
    }
    SLOG::PE(TABLE);
}

ActiveRewardMgr::Mission ActiveRewardMgr::mission(int32_t id) const {
    const auto it = _dic.find(id);
    return it == _dic.end() ? nullptr : it->second;
}

bool ActiveRewardMgr::listed(int32_t id) const {
    const bool channel = GameBase::platform::PlatformSDK::PLATFORM_NAME == CHANNEL;
    if (id == MISSION_RATE) return channel && !GameBase::role::view::UpgradeTip::hasCommented;
    if (id == MISSION_CHANNEL) return channel;
    return true;
}

std::vector<ActiveRewardMgr::Mission> ActiveRewardMgr::getActivities() const {
    std::vector<Mission> missions;
    missions.reserve(_dic.size());
    for (const auto& [id, row] : _dic)
        if (listed(id)) missions.push_back(row);
    return missions;
}

int32_t ActiveRewardMgr::getActiveCount() const {
    int32_t total = 0;
    // The same filter as getActivities, so a hidden mission adds no points.
    for (const auto& [id, row] : _dic)
        if (listed(id)) total += row->activePoints;
    return total;
}

bool ActiveRewardMgr::wrapActiveInfo(const Socket::activeReward::SCMD601Info& info) {
    auto row = mission(wireInt(info.a_missionId));
    if (!row) return false;
    row->activePoints = wireInt(info.b_activePoints);
    row->missionTimes = wireInt(info.d_missionTimes);
    row->hashFinishTimes = wireInt(info.c_hashFinishTimes);
    // With 3 times required, 2 finished gives 0 and 3 finished gives 1; the page sorts on this
    // value.
    row->status = row->hashFinishTimes < row->missionTimes ? 0 : 1;
    return true;
}

bool ActiveRewardMgr::updateBagstatus(const std::vector<Chest>& list) {
    if (!mChests) {
        mChests.emplace();
        for (const auto& chest : list)
            if (chest) mChests->push_back(chest);
        return false;
    }
    // Chests are matched by threshold, not by position. The kept objects stay and take over just
    // the state, and a threshold missing from the first list is ignored. Nulls were dropped when
    // the list was first stored, so kept needs no check.
    for (const auto& kept : *mChests)
        for (const auto& got : list)
            if (got && got->needPoints() == kept->needPoints()) kept->c_bagStatus = got->c_bagStatus;
    return true;
}

int32_t ActiveRewardMgr::getActiveCanGetNum() const {
    if (!mChests) return 0;
    const int32_t total = getActiveCount();
    int32_t count = 0;
    // With a total of 60 and unclaimed chests at 30, 60 and 90, the result is 2.
    for (const auto& chest : *mChests)
        if (wireInt(chest->c_bagStatus) == 0 && chest->needPoints() <= total) ++count;
    return count;
}

bool ActiveRewardMgr::isAllRewardGet() const {
    if (!mChests) return false;
    for (const auto& chest : *mChests)
        if (wireInt(chest->c_bagStatus) == 0) return false;
    return true;
}

}  // namespace Module::activeReward::model
