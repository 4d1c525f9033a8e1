/*
 * Answers stage look-ups from a table read on demand, keeps the list of heroes picked for a
 * challenge, and works out from a stored report how far an automatic run has come. A look-up may
 * itself start the read, so callers take null as "not yet" and look again on the completion event.
 * Progress, resets and excluded heroes are plain values set from outside. The picks are filtered
 * against the hero store on each read, and selecting, unselecting and the challenge message all
 * start from that filtered list, so they agree on who counts.
 */
#include "features/tower/Module/gemcopy/model/GemCopyMgr.h"

#include <algorithm>

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSortHelper.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/tower/Module/common/Wire.h"
#include "features/tower/Module/gemcopy/vo/GemCopyVo.h"
#include "net/Socket/gemcopyCmd/CCMD2301.h"
#include "net/Socket/gemcopyCmd/SCMD2015.h"
#include "net/Socket/gemcopyCmd/SCMD2015Info.h"
#include "services/common/Events/XMLEventDefine.h"

namespace Module::gemcopy::model {

using GameBase::SoundMgr::XMLParser;
using YingLingNew::Start::model::YLStartManager;

GemCopyMgr::GemCopyMgr() = default;

GemCopyMgr::~GemCopyMgr() = default;

void GemCopyMgr::dispose() { mSubs.clear(); }

// mReading has to be set before the reader is called: if the completion came at once and the flag
// were raised afterwards, it would stay true and each look-up would go on giving null. The
// callback is bound through mSubs, which dispose and the next parseXml clear.
void GemCopyMgr::parseXml() {
    // The model holds the array before the reader fills it, so a completion
    // that comes at once already finds the table in place.
    mSubs.clear();
    _cfgArr = std::make_shared<runtime::Array>();
    mReading = true;
    XMLParser::asynParseItemToArray(
        XMLParser::recordOf<vo::GemCopyVo>(), CFG_FILE,
        XMLParser::Completion(mSubs.bind(
            [this](const std::shared_ptr<runtime::Array>&, const std::string& error) { parseXmlAsyOk(error); })),
        _cfgArr);
}

// The flag falls before the event goes out, so a listener that looks up its stage inside the
// handler already gets a row. A failed read empties the table but sends the same event; look-ups
// then give null, and since _cfgArr still exists they start no second read. That takes another
// parseXml.
void GemCopyMgr::parseXmlAsyOk(const std::string& error) {
    mReading = false;
    if (!error.empty()) _cfgArr->clear();
    runtime::Event event(::common::Events::XMLEventDefine::CFG_PARSE_COMPLETE);
    dispatchEvent(event);
}

// The first call starts the read. mReading is tested after that, because the read may already have
// ended inside parseXml. Where two rows share round and stage, the earlier one wins.
GemCopyMgr::Stage GemCopyMgr::getGemCopyVo(int32_t round, int32_t stage) {
    if (!_cfgArr) parseXml();
    if (mReading) return nullptr;
    for (const auto& value : *_cfgArr)
        if (auto row = value.as<vo::GemCopyVo>(); row && row->bigbout == round && row->smallbout == stage) return row;
    return nullptr;
}

// The stage argument is ignored: getRetuen(2, 5) looks up round 2, stage 1.
GemCopyMgr::Stage GemCopyMgr::getRetuen(int32_t round, int32_t /*stage*/) { return getGemCopyVo(round, 1); }

GemCopyMgr::Stage GemCopyMgr::curGemCopyVo() { return getGemCopyVo(_curBigBout, _curSmallBout); }

void GemCopyMgr::setProgress(int32_t round, int32_t stage) {
    _curBigBout = round;
    _curSmallBout = stage;
}

void GemCopyMgr::setResetInfo(int32_t free, int32_t paid, int32_t vipLevel) {
    _freeResetCount = free;
    _costResetCount = paid;
    _needVipLevel = vipLevel;
}

void GemCopyMgr::addPaiChu(MercId mercId) {
    if (!isPaichu(mercId)) _paichu.push_back(mercId);
}

bool GemCopyMgr::isPaichu(MercId mercId) const {
    return std::find(_paichu.begin(), _paichu.end(), mercId) != _paichu.end();
}

void GemCopyMgr::clearPaichu() { _paichu.clear(); }

// Filters on reading and leaves _curSelects as it is; a pick whose hero has left the line-up stays
// stored until the next successful select or unselect writes the filtered list back.
std::vector<GemCopyMgr::MercId> GemCopyMgr::CurSelects() const {
    std::vector<MercId> out;
    auto store = YLStartManager::getInstance();
    for (MercId id : _curSelects)
        if (auto merc = store->getBaseInfoByMercId(id); merc && merc->isChuZhan == 1) out.push_back(id);
    return out;
}

// Refuses an excluded hero, a missing stage row, a full team and a hero already picked, and
// changes nothing then. With mercNum 3 and three picks of which one has left the line-up, the
// filtered count is 2, so a new hero still fits.
bool GemCopyMgr::selectMerc(MercId mercId) {
    if (isPaichu(mercId)) return false;
    auto chosen = CurSelects();
    auto stage = curGemCopyVo();
    if (!stage) return false;
    if (static_cast<int64_t>(chosen.size()) >= stage->mercNum ||
        std::find(chosen.begin(), chosen.end(), mercId) != chosen.end())
        return false;
    chosen.push_back(mercId);
    _curSelects = std::move(chosen);
    return true;
}

void GemCopyMgr::unSelectedMerc(MercId mercId) {
    auto chosen = CurSelects();
    auto it = std::find(chosen.begin(), chosen.end(), mercId);
    if (it == chosen.end()) return;
    chosen.erase(it);
    _curSelects = std::move(chosen);
}

bool GemCopyMgr::isSelected(MercId mercId) const {
    const auto chosen = CurSelects();
    return std::find(chosen.begin(), chosen.end(), mercId) != chosen.end();
}

std::shared_ptr<Socket::gemcopyCmd::CCMD2301> GemCopyMgr::challengeCmd() const {
    auto cmd = std::make_shared<Socket::gemcopyCmd::CCMD2301>();
    cmd->setMercs(CurSelects());
    return cmd;
}

// Works on its own copy of the team, so the store keeps its order. The partition has to be the
// stable one to keep the sorted order inside both groups: A, B, C, D with C excluded becomes C, A,
// B, D.
std::vector<std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>> GemCopyMgr::mercArr() const {
    using YingLingNew::SelectHelper::model::YLSortHelper;
    auto team = YLStartManager::getInstance()->getTeamMember(1);
    std::stable_sort(team.begin(), team.end(),
                     [](const auto& a, const auto& b) { return YLSortHelper::NormalSort(a, b) < 0; });
    std::stable_partition(team.begin(), team.end(),
                          [this](const auto& merc) { return merc && isPaichu(merc->mercId); });
    return team;
}

// Tells whether a report with floors is held, not whether the run is still going; a run past its
// end gives 1 too.
int32_t GemCopyMgr::AutoMode() const { return scmd2015 && !scmd2015->a_list.empty() ? 1 : 0; }

// Relies on the floors being sorted by ascending end time, since it reads just the last one.
int64_t GemCopyMgr::AutoEndTime() const {
    if (!AutoMode() || !scmd2015->a_list.back()) return 0;
    return scmd2015->a_list.back()->d_end_time;
}

// A floor has ended once its end time is reached, and has begun floorSeconds before that. With 60
// seconds a floor, ends at 940, 1000 and 1060 and the clock at 1,000,000 ms, the first two have
// ended and give their points and gold; the third began at 1000, so it sets the floor but gives
// nothing and turns isEnd false. Without a report the result is zeros with isEnd true.
GemCopyMgr::AutoInfo GemCopyMgr::CurrentAutoInfo() const {
    AutoInfo info;
    if (!AutoMode()) return info;
    const double now = GameBase::TimeMgr::TimeMgr::getInstance()->serverTime();
    const int64_t floorSeconds =
        GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_AUTO_FLOOR_SECONDS).toInt();
    for (const auto& entry : scmd2015->a_list) {
        if (!entry) continue;
        // Seconds times 1000 in 64 bits: an unsigned end time neither wraps nor overflows.
        const int64_t end = entry->d_end_time;
        const int32_t floor = tower::wireInt(entry->a_floor);
        if (static_cast<double>(end * 1000) <= now) {
            info.floor = std::max(info.floor, floor);
            info.point += entry->b_point;
            info.gold += entry->c_gold;
        } else {
            info.isEnd = false;
            if (static_cast<double>((end - floorSeconds) * 1000) <= now) info.floor = std::max(info.floor, floor);
        }
    }
    return info;
}

}  // namespace Module::gemcopy::model
