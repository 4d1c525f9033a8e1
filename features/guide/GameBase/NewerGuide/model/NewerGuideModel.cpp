/*
 * Keeps the guide table and one account's progress through it, and answers which guide a game
 * event should start. A login runs Init, which loads the table once, reads the account's file,
 * creates the missing records and applies the level rule. Each record is shared by _GuideStatDict,
 * for lookup by id, and _GuideStatVec, which fixes the order in the file. State changes pass
 * through setState, then the finished flag is recomputed and the file rewritten. The lookups
 * return only awake guides and depend on the rows being sorted by id.
 */
#include "features/guide/GameBase/NewerGuide/model/NewerGuideModel.h"

#include <algorithm>
#include <limits>
#include <pugixml.hpp>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/TableRows.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/File/FileUtil.h"

namespace GameBase::NewerGuide::model {

using ::common::Events::GameDispatcher;
using ::common::Events::MGEvents;
using GameBase::Log::controller::SLOG;

namespace {

// A record is two 32-bit integers, id then state; the counter stands once, ahead of them.
constexpr size_t RECORD_BYTES = 8;
constexpr size_t COUNTER_BYTES = 4;
// Far more guides than any table holds: a bigger file is not one the game wrote.
constexpr size_t MAX_RECORDS = 65536;
// 4 + 8 * 65536 = 524292 bytes.
constexpr size_t MAX_FILE_BYTES = COUNTER_BYTES + RECORD_BYTES * MAX_RECORDS;

// Turns NaN into 0, so a parsed row does not keep the NaN that MaskAlpha starts with.
double numberOf(const char* text) {
    const double n = runtime::stringToNumber(text);
    return std::isnan(n) ? 0 : n;
}

}  // namespace

// Runs at every login, so a change of account replaces the progress in memory.
NewerGuideModel::NewerGuideModel() {
    mSubs += GameDispatcher::addNotify(MGEvents::EVENT_GAME_LOGINED_IN, runtime::Listener([this] { Init(); }));
}

// The order matters: reading the progress checks ids against the table, and the initial states are
// made only for guides that the file did not supply.
void NewerGuideModel::Init() {
    if (!mTableLoaded) loadTable();
    ReadGuideStat();
    InitGeneralGuideStat();
    IsConfigInited = true;
}

void NewerGuideModel::loadTable() {
    // Set before the attempt, so a table that failed to load is not tried again at the next login.
    mTableLoaded = true;
    try {
        SLOG::RE();
        auto doc = SoundMgr::XMLParser::loadTable(TABLE_FILE);
        ParseConfigXML(doc->document_element());
        SLOG::PE(TABLE_FILE);
    } catch (const runtime::Error& e) {
        // Drops rows parsed before the error. With an empty table no guide is found and the whole
        // guide counts as finished.
        _GuideConfigVec.clear();
        SLOG::ERROR(std::string("guide table ") + TABLE_FILE + " not read: " + e.message());
    }
}

// Splits on the bar: "3|12|7" gives 3, 12, 7. The result has at least one entry, even for a
// missing attribute, and a trailing bar adds one more.
std::vector<int32_t> NewerGuideModel::String2IntVec(const std::string& text) {
    std::vector<int32_t> out;
    size_t from = 0;
    while (true) {
        const size_t bar = text.find('|', from);
        out.push_back(runtime::toInt32(
            runtime::stringToNumber(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from))));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return out;
}

void NewerGuideModel::ParseConfigXML(const pugi::xml_node& root) {
    _GuideConfigVec.clear();
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        // Passes over comments and text between the elements.
        if (node.type() != pugi::node_element) continue;
        auto row = std::make_shared<GuideConfigVo>();
        auto text = [&node](const char* name) { return std::string(node.attribute(name).as_string()); };
        row->id = SoundMgr::numberAttr(node, "id");
        row->type = SoundMgr::numberAttr(node, "type");
        row->isValid = SoundMgr::numberAttr(node, "isValid") != 0;
        row->birthTrigger = text("birthTrigger");
        row->birthTriggerV = SoundMgr::numberAttr(node, "birthTriggerV");
        row->lastId = SoundMgr::numberAttr(node, "lastId");
        row->dieTrigger = text("dieTrigger");
        row->dieTriggerV = text("dieTriggerV");
        // One number is the direction alone, three are direction, x and y. Any other count, such
        // as "2|10", takes the default direction and leaves the position at 0, 0.
        const auto hand = String2IntVec(text("HandDirPos"));
        if (hand.size() == 1) {
            row->HandDir = hand[0];
        } else if (hand.size() == 3) {
            row->HandDir = hand[0];
            row->HandX = hand[1];
            row->HandY = hand[2];
        } else {
            row->HandDir = 6;
        }
        const auto target = String2IntVec(text("TargetPos"));
        // Needs exactly four parts: "100|50|40|20" is x, y, width, height. Anything else becomes
        // the 1 by 1 rectangle, for which SingleGuide draws no frame.
        row->TargetRect = target.size() == 4 ? runtime::Rectangle(target[0], target[1], target[2], target[3])
                                             : runtime::Rectangle(0, 0, 1, 1);
        row->ForceType = SoundMgr::numberAttr(node, "IsForce");
        row->MaskAlpha = numberOf(node.attribute("MaskAlpha").as_string());
        row->Reserved1 = text("Reserved1");
        row->CursorName = text("CursorName");
        row->InvalidWho = String2IntVec(text("InvalidWho"));
        row->ValidWho = String2IntVec(text("ValidWho"));
        _GuideConfigVec.push_back(row);
    }
    // inTable searches by halves and first returns the earliest match, so both rely on this order.
    // Rows with equal ids keep their order in the table.
    std::stable_sort(_GuideConfigVec.begin(), _GuideConfigVec.end(),
                     [](const Row& a, const Row& b) { return CompareConfigVo(*a, *b) < 0; });
}

std::string NewerGuideModel::progressPath() {
    return Config::ConfigManager::EXTERNAL_SD_CARD + DATA_PATH + std::to_string(Config::AccountInfo::id);
}

void NewerGuideModel::ReadGuideStat() {
    // Cleared before the file is touched, so a missing or damaged one leaves empty progress and
    // not that of the previous account.
    _GuideStatDict.clear();
    _GuideStatVec.clear();
    _CopyCounter = 0;
    const std::string path = progressPath();
    std::shared_ptr<runtime::ByteArray> bytes;
    try {
        runtime::File file(path);
        if (!file.exists()) return;
        // Asks for one byte more than the limit, so an oversized file shows by its length without
        // being read whole.
        bytes = ::common::File::FileUtil::readToByteArray(&file, 0, MAX_FILE_BYTES + 1);
    } catch (const runtime::Error& e) {
        SLOG::ERROR("guide progress " + path + " not read: " + e.message());
        return;
    }
    // A cut file would misalign every record after the cut: start over instead.
    if (bytes->length() < COUNTER_BYTES || bytes->length() > MAX_FILE_BYTES ||
        (bytes->length() - COUNTER_BYTES) % RECORD_BYTES != 0) {
        // A file of 28 bytes is the counter and three records; one of 30 leaves 26 bytes after the
        // counter, no multiple of 8, and is refused.
        SLOG::ERROR("guide progress " + path + " damaged (" + std::to_string(bytes->length()) +
                    " bytes): read as missing");
        return;
    }
    bytes->setPosition(0);
    // A count of results is never negative (only an edited file says so).
    _CopyCounter = std::max(bytes->readInt(), 0);
    size_t repeated = 0, unknown = 0;
    while (bytes->bytesAvailable() >= RECORD_BYTES) {
        const int32_t id = bytes->readInt();
        const int32_t state = bytes->readInt();
        auto known = _GuideStatDict.find(id);
        if (known != _GuideStatDict.end()) {
            // One record per guide: the later state holds, in the first one's place.
            known->second->GuideStat = state;
            ++repeated;
            continue;
        }
        auto stat = std::make_shared<GuideStatVo>();
        stat->Id = id;
        stat->GuideStat = state;
        // Both containers hold the same object, so a state changed through the dictionary is what
        // SaveGuideStat writes from the vector.
        _GuideStatDict[id] = stat;
        _GuideStatVec.push_back(stat);
        if (!inTable(id)) ++unknown;
    }
    if (repeated > 0)
        SLOG::WARN("guide progress " + path + ": " + std::to_string(repeated) + " repeated records merged");
    // Kept for a table that has them again, never counted against the guide's end.
    if (unknown > 0)
        SLOG::WARN("guide progress " + path + ": " + std::to_string(unknown) +
                   " records of guides the table lacks are kept but not counted");
}

// Binary search, valid only while _GuideConfigVec is sorted by id.
bool NewerGuideModel::inTable(int32_t id) const {
    auto at = std::lower_bound(_GuideConfigVec.begin(), _GuideConfigVec.end(), id,
                               [](const Row& row, int32_t value) { return row->id < value; });
    return at != _GuideConfigVec.end() && (*at)->id == id;
}

// Writes the layout ReadGuideStat expects: the counter, then id and state for each record. A
// failed write is only logged; the progress in memory stays and goes out with the next save.
void NewerGuideModel::SaveGuideStat() {
    runtime::ByteArray bytes;
    bytes.writeInt(_CopyCounter);
    for (const auto& stat : _GuideStatVec) {
        bytes.writeInt(stat->Id);
        bytes.writeInt(stat->GuideStat);
    }
    const std::string path = progressPath();
    try {
        ::common::File::FileUtil::quietSave(bytes, path);
    } catch (const runtime::Error& e) {
        SLOG::ERROR("guide progress " + path + " not written: " + e.message());
    }
}

// Gives each table guide without a record its first one, awake or asleep by isValid. Existing
// records are left alone, so a changed isValid does not affect an account that already has the
// guide.
void NewerGuideModel::InitGeneralGuideStat() {
    _IsNewGuideFinished = true;
    bool created = false;
    for (const auto& row : _GuideConfigVec) {
        auto it = _GuideStatDict.find(row->id);
        if (it != _GuideStatDict.end()) {
            if (it->second->GuideStat != GuideStatVo::GUIDE_STAT_DEAD) _IsNewGuideFinished = false;
            continue;
        }
        // A new record is not dead, so the guide as a whole cannot be finished.
        _IsNewGuideFinished = false;
        auto stat = std::make_shared<GuideStatVo>();
        stat->Id = row->id;
        stat->GuideStat = row->isValid ? GuideStatVo::GUIDE_STAT_AWAKE : GuideStatVo::GUIDE_STAT_SLEEP;
        _GuideStatDict[row->id] = stat;
        _GuideStatVec.push_back(stat);
        created = true;
    }
    if (created) SaveGuideStat();
    // Comes last because the level rule looks only at guides whose records are already awake.
    InvalidGuideByLev(Config::AccountInfo::level);
}

// Dead is final: no later change wakes the guide or puts it back to sleep.
void NewerGuideModel::setState(GuideStatVo& stat, int32_t state) {
    if (stat.GuideStat != GuideStatVo::GUIDE_STAT_DEAD) stat.GuideStat = state;
}

void NewerGuideModel::recomputeFinished() {
    // The guides of the table: a record of a guide it lacks would keep the guide open for ever.
    _IsNewGuideFinished = std::all_of(_GuideStatVec.begin(), _GuideStatVec.end(), [this](const auto& stat) {
        // With guides 1 and 2 dead and an awake record 99 that the table lacks, the result is
        // finished. No records at all also count as finished.
        return stat->GuideStat == GuideStatVo::GUIDE_STAT_DEAD || !inTable(stat->Id);
    });
}

// An id without a record changes nothing and causes no save.
void NewerGuideModel::ChgGuideStat(int32_t who, int32_t state) {
    auto it = _GuideStatDict.find(who);
    if (it == _GuideStatDict.end()) {
        SLOG::DEBUG("Can not find the vo");
        return;
    }
    setState(*it->second, state);
    recomputeFinished();
    SaveGuideStat();
}

// Only changes memory; the caller must recompute the finished flag and save. Ids without a record
// are skipped and the rest still apply.
void NewerGuideModel::setStates(const std::vector<int32_t>& who, int32_t state) {
    for (int32_t id : who) {
        auto it = _GuideStatDict.find(id);
        if (it == _GuideStatDict.end()) {
            SLOG::DEBUG("Can not find the vo 2");
            continue;
        }
        setState(*it->second, state);
    }
}

void NewerGuideModel::ChgGuideStat(const std::vector<int32_t>& who, int32_t state) {
    setStates(who, state);
    recomputeFinished();
    SaveGuideStat();
}

// Since dead is final, an id in both lists ends dead: InvalidWho 5|6 with ValidWho 6|7 kills 5 and
// 6 and wakes 7, unless 7 was dead before.
void NewerGuideModel::EndGuide(const GuideConfigVo& row) {
    setStates(row.InvalidWho, GuideStatVo::GUIDE_STAT_DEAD);
    setStates(row.ValidWho, GuideStatVo::GUIDE_STAT_AWAKE);
    recomputeFinished();
    SaveGuideStat();
}

// Kills the guides that the due level-up guides invalidate, not those guides themselves unless
// they list their own id. The ids are gathered before any state changes, so a guide killed in this
// pass still contributes its list. The save happens even when the list is empty.
void NewerGuideModel::InvalidGuideByLev(int32_t level) {
    std::vector<int32_t> dead;
    for (const auto& row : GetLevUpGuideList(level))
        dead.insert(dead.end(), row->InvalidWho.begin(), row->InvalidWho.end());
    ChgGuideStat(dead, GuideStatVo::GUIDE_STAT_DEAD);
}

void NewerGuideModel::IncrPassedCopy() {
    // Stops at the largest value, because an overflow would be undefined and a negative count is
    // read back as 0.
    if (_CopyCounter < std::numeric_limits<int32_t>::max()) ++_CopyCounter;
    SaveGuideStat();
    // The count is saved before listeners hear of it, and they are told only if an awake guide is
    // due.
    if (auto row = GetNextTypeCopyEnd())
        GameDispatcher::sendNotify(MGEvents::GUIDE_TRIGGER_ENDnCOPY, runtime::Value::box(row));
}

// The pointer belongs to the record in the dictionary; the next login clears that, so it must not
// be kept.
const GuideStatVo* NewerGuideModel::stateOf(int32_t id) const {
    auto it = _GuideStatDict.find(id);
    return it == _GuideStatDict.end() ? nullptr : it->second.get();
}

// A guide without a record counts as not awake.
bool NewerGuideModel::awake(const GuideConfigVo& row) const {
    const auto* stat = stateOf(row.id);
    return stat && stat->GuideStat == GuideStatVo::GUIDE_STAT_AWAKE;
}

// Returns the lowest id among the awake rows that match, or null. Rows asleep or dead are passed
// over, so a later match can take their place.
template <class Match>
NewerGuideModel::Row NewerGuideModel::first(Match match) const {
    for (const auto& row : _GuideConfigVec)
        if (match(*row) && awake(*row)) return row;
    return nullptr;
}

NewerGuideModel::Row NewerGuideModel::GetNextGuideByPanelKey(int32_t key) const {
    return first([key](const GuideConfigVo& r) {
        return r.birthTrigger == MGEvents::GUIDE_TRIGGER_PanelOpen && r.birthTriggerV == key;
    });
}

NewerGuideModel::Row NewerGuideModel::GetNextGuideByCPanelKey(int32_t key) const {
    return first([key](const GuideConfigVo& r) {
        return r.birthTrigger == MGEvents::GUIDE_TRIGGER_PanelClose && r.birthTriggerV == key;
    });
}

NewerGuideModel::Row NewerGuideModel::GetNext_TrgedByCopyOpen(int32_t copyId) const {
    return first([copyId](const GuideConfigVo& r) {
        return r.birthTrigger == MGEvents::GUIDE_TRIGGER_COPY_OPENED && r.birthTriggerV == copyId;
    });
}

NewerGuideModel::Row NewerGuideModel::GetNext_TrgedByEnterCopy() const {
    return GetNext(MGEvents::GUIDE_TRIGGER_GUIDE_ENTER_COPY);
}

// Start and end triggers name the guide they follow in lastId, not in birthTriggerV.
NewerGuideModel::Row NewerGuideModel::GetNext_TrgedByBegin(int32_t guideId) const {
    return first([guideId](const GuideConfigVo& r) {
        return r.birthTrigger == MGEvents::GUIDE_TRIGGER_GUIDE_START && r.lastId == guideId;
    });
}

NewerGuideModel::Row NewerGuideModel::GetNext_TrgedByEnd(int32_t guideId) const {
    return first([guideId](const GuideConfigVo& r) {
        return r.birthTrigger == MGEvents::GUIDE_TRIGGER_GUIDE_ENDED && r.lastId == guideId;
    });
}

// Compares with "at most", so a guide due after 3 results is still found at 5 if it is awake. When
// several are due, the lowest id comes first.
NewerGuideModel::Row NewerGuideModel::GetNextTypeCopyEnd() const {
    const int32_t counter = _CopyCounter;
    return first([counter](const GuideConfigVo& r) {
        return r.birthTrigger == MGEvents::GUIDE_TRIGGER_EndACopy && r.birthTriggerV <= counter;
    });
}

// Looks at the trigger name alone and ignores birthTriggerV and lastId.
NewerGuideModel::Row NewerGuideModel::GetNext(const std::string& trigger) const {
    return first([&trigger](const GuideConfigVo& r) { return r.birthTrigger == trigger; });
}

// Returns each due guide, not just the first: level 12 includes awake rows for 10 and 12 but not
// 15.
std::vector<NewerGuideModel::Row> NewerGuideModel::GetLevUpGuideList(int32_t level) const {
    std::vector<Row> out;
    for (const auto& row : _GuideConfigVec)
        if (row->birthTrigger == MGEvents::GUIDE_TRIGGER_LEVEL_UP && row->birthTriggerV <= level && awake(*row))
            out.push_back(row);
    return out;
}

}  // namespace GameBase::NewerGuide::model
