/*
 * Keeps the latest world boss messages and answers whether the fight window is open, started or
 * cooling down. The window comes from the activity registry on each query, while the cool-down and
 * boss id come from what AirBossCtrl has stored. The award table is loaded once from the
 * constructor, and parse2405 announces a new ranking by an event on the manager itself.
 */
#include "features/boss/Module/airBoss/model/AirBossManager.h"

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/boss/Module/airBoss/event/AirBossEventDefine.h"
#include "features/boss/Module/airBoss/model/AirBossAwardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "net/Socket/airbossCmd/SCMD2401.h"
#include "net/Socket/airbossCmd/SCMD2405.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "platform/runtime/events/RuntimeEvents.h"

namespace Module::airBoss::model {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;

namespace {

// Milliseconds, while the registry's and the cool-down's times are seconds; the callers convert.
double now() { return GameBase::TimeMgr::TimeMgr::getInstance()->serverTime(); }

// Null when there is no manager yet, so bossId() and cdTime() can answer 0 without creating one.
const std::shared_ptr<AirBossManager>* existing() {
    const auto& slot = ::common::Singleton<AirBossManager>::slot();
    return slot ? &slot : nullptr;
}

}  // namespace

AirBossManager::AirBossManager() : _awards(std::make_shared<runtime::Array>()) { parseAwardInit(); }

AirBossManager::~AirBossManager() = default;

int32_t AirBossManager::_bossId() const { return _s2401 ? _s2401->a_bossId : 0; }

// The message is stored before the event goes out, so a listener that calls ranks() gets the new
// list.
void AirBossManager::parse2405(std::shared_ptr<Socket::airbossCmd::SCMD2405> msg) {
    _s2405 = std::move(msg);
    runtime::Event event(event::AirBossEventDefine::AIRBOSS_RANK_CHANGE);
    dispatchEvent(event);
}

AirBossManager::Ranks AirBossManager::ranks() const { return _s2405 ? _s2405->a_ranks : Ranks(); }

int32_t AirBossManager::getRank(const Socket::airbossCmd::SCMD2405Rank* rank) const {
    if (!_s2405 || !rank) return 0;
    const auto& list = _s2405->a_ranks;
    // Compares pointers, not contents: the third record gives i = 2 and place 3, while an equal
    // copy gives 0.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == rank) return static_cast<int32_t>(i + 1);
    return 0;
}

void AirBossManager::parseAwardInit() {
    // Drops the completion of an earlier load, so a repeated call reports on the new array only.
    mSubs.clear();
    _awards = std::make_shared<runtime::Array>();
    XMLParser::asynParseItemToArray(
        XMLParser::recordOf<AirBossAwardVo>(), AWARD_FILE,
        XMLParser::Completion(mSubs.bind([this](const std::shared_ptr<runtime::Array>& rows, const std::string& error) {
            parseAwardCompleted(rows, error);
        })),
        _awards);
}

// Only logs; the parser was handed _awards itself to fill.
void AirBossManager::parseAwardCompleted(const std::shared_ptr<runtime::Array>& rows, const std::string& error) {
    SLOG::DEBUG("[AirBossManager] " + std::string(AWARD_FILE) + ": " + std::to_string(rows ? rows->size() : 0) +
                " rows, " + std::to_string(_awards->size()) + " kept" + (error.empty() ? "" : " (" + error + ")"));
}

std::shared_ptr<Welfare::module::WelfareNoticeVo> AirBossManager::getHDVo() {
    auto registry = Welfare::module::WelfareManager::getInstance();
    // Activity 19 wins when both records exist.
    if (auto vo = registry->getHDByType(airBossAID1)) return vo;
    return registry->getHDByType(airBossAID2);
}

uint32_t AirBossManager::prepareTime() {
    auto vo = getHDVo();
    return vo ? vo->prepareTime : 0;
}

uint32_t AirBossManager::endTime() {
    auto vo = getHDVo();
    return vo ? vo->endTime : 0;
}

int32_t AirBossManager::bossId() {
    const auto* self = existing();
    return self ? (*self)->_bossId() : 0;
}

uint32_t AirBossManager::cdTime() {
    const auto* self = existing();
    return self ? (*self)->_cdTime : 0;
}

// An end of 1000 s is still cooling at 999500 ms and over at 1000000 ms; the initial 0 means no
// cool-down.
bool AirBossManager::inCD() { return static_cast<double>(cdTime()) > now() / 1000.0; }

bool AirBossManager::isStart(double time) {
    if (time == -1) time = now();
    auto vo = getHDVo();
    if (!vo) return false;
    // Both bounds are excluded: for 100 to 200 s, 100000 ms is not started and 100001 ms is.
    return static_cast<double>(vo->prepareTime) * 1000.0 < time && time < static_cast<double>(vo->endTime) * 1000.0;
}

bool AirBossManager::isOpen(double time) {
    if (time == -1) time = now();
    auto vo = getHDVo();
    // Without a record the boss counts as closed.
    if (!vo) return false;
    return time < static_cast<double>(vo->prepareTime) * 1000.0 || isStart();
}

}  // namespace Module::airBoss::model
