/*
 * Answers questions about awakening skills from two sources: the level table, read on first use,
 * and the hero records received from the server. Table lookups go through rows(), which loads the
 * file if needed; hero lookups go through getCurrentVocationByMerId, which hands out the held
 * record itself. Answers 1559 and 1560 change those records in place and then raise
 * UPDATE_CURRENT_SELECT. Both have an effect only once 1561 has supplied the state they build on.
 */
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"
#include "features/hero/Module/YingLingNew/common/TableRows.h"
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::vocationAwake::model {

using GameBase::Log::controller::SLOG;
namespace msg = Socket::vocationAwake;

namespace {

// Wrapped fields may be absent in a short frame: absent reads as 0.
template <class N>
int32_t valueOf(const N& field) {
    return field ? static_cast<int32_t>(field->value) : 0;
}

}  // namespace

VocationAwakeMgr::VocationAwakeMgr() = default;
VocationAwakeMgr::~VocationAwakeMgr() = default;

void VocationAwakeMgr::initVocationDic() {
    if (_vocationAwakeArr) return;
    // The empty list is set before reading and marks the table as loaded, so a failed read is not
    // tried again on every lookup.
    _vocationAwakeArr.emplace();
    SLOG::RE();
    Module::YingLingNew::common::readTableRows<vo::VocationAwakeVo>(
        FILE, "item", [this](const Row& row) { _vocationAwakeArr->push_back(row); });
    SLOG::PE(FILE);
}

// The reference stays good for the manager's life, as the list is filled once and not changed
// afterwards.
const std::vector<VocationAwakeMgr::Row>& VocationAwakeMgr::rows() {
    initVocationDic();
    return *_vocationAwakeArr;
}

// Returns the first match, or null before 1561 or for an unlisted hero. The record is shared and
// not a copy: writing to it changes the held state, which updateCurrentAwake relies on.
VocationAwakeMgr::Record VocationAwakeMgr::getCurrentVocationByMerId(int32_t merId) const {
    if (!_vocationsInfo) return nullptr;
    for (const auto& record : _vocationsInfo->a_vocationList)
        if (record && valueOf(record->b_merId) == merId) return record;
    return nullptr;
}

// Looks across all branches of the hero: skill levels 2, 5 and 3 give 5. A hero without a record
// gives 0.
int32_t VocationAwakeMgr::getMaxLevelByMerId(int32_t merId) const {
    int32_t top = 0;
    if (auto record = getCurrentVocationByMerId(merId))
        for (const auto& skill : record->c_vocationList)
            if (skill) top = std::max(top, valueOf(skill->c_level));
    return top;
}

// skillId here means a row's `id`, because b_skillId carries that column. An unlearned skill and
// an unknown hero both give 0.
int32_t VocationAwakeMgr::getSkillCurrentLvById(int32_t merId, int32_t skillId) const {
    if (auto record = getCurrentVocationByMerId(merId))
        for (const auto& skill : record->c_vocationList)
            if (skill && valueOf(skill->b_skillId) == skillId) return valueOf(skill->c_level);
    return 0;
}

// Counts rows instead of reading the highest level, so it equals the top level only while the
// table has one row for each level from 1 up. Rows for levels 1 to 5 give 5.
int32_t VocationAwakeMgr::getMaxLvById(int32_t id) {
    const auto& all = rows();
    return static_cast<int32_t>(std::count_if(all.begin(), all.end(), [id](const Row& r) { return r->id == id; }));
}

// Rows keep the order of the table; nothing is sorted by level. An unknown id gives an empty list.
std::vector<VocationAwakeMgr::Row> VocationAwakeMgr::getArrById(int32_t id) {
    std::vector<Row> out;
    for (const auto& row : rows())
        if (row->id == id) out.push_back(row);
    return out;
}

// Null means the table has no such level, as when a caller asks for the level after the last one,
// so the result must be checked.
VocationAwakeMgr::Row VocationAwakeMgr::getArrByIdAndLevel(int32_t id, int32_t level) {
    for (const auto& row : rows())
        if (row->id == id && row->level == level) return row;
    return nullptr;
}

VocationAwakeMgr::Record VocationAwakeMgr::createScmd1560(int32_t merId, int32_t career) {
    auto record = std::make_shared<msg::SCMD1560>();
    record->b_merId = Socket::Int32(merId);
    record->a_awakeId = Socket::Int8(0);
    record->c_vocationList.clear();  // a new message holds one template element
    for (const auto& row : rows()) {
        // Level 1 rows stand for the skills themselves, so each skill is added once however many
        // levels it has. A career with three skills of five levels gives three entries, not
        // fifteen.
        if (row->career != career || row->level != 1) continue;
        auto skill = std::make_shared<msg::SCMD1560Info>();
        skill->a_awakeId = Socket::Int8(row->awakeId);
        skill->b_skillId = Socket::Int8(row->id);
        skill->c_level = Socket::Int8(0);
        record->c_vocationList.push_back(skill);
    }
    return record;
}

std::vector<VocationAwakeMgr::Skill> VocationAwakeMgr::getArrByMerIdAndAwakeId(int32_t merId, int32_t awakeId,
                                                                                int32_t career) {
    auto record = getCurrentVocationByMerId(merId);
    // Only a real hero id gets a made-up record; 0 gives an empty list. The career matters only on
    // this path, since a held record already names its skills.
    if (!record && merId != 0) record = createScmd1560(merId, career);
    std::vector<Skill> out;
    if (!record || valueOf(record->b_merId) != merId) return out;
    // The entries are shared with the record. For a listed hero they are the live state, so
    // callers should treat them as read-only.
    for (const auto& skill : record->c_vocationList)
        if (skill && valueOf(skill->a_awakeId) == awakeId) out.push_back(skill);
    return out;
}

void VocationAwakeMgr::updateCurrentAwake(int32_t merId, int32_t awakeId) {
    if (!_vocationsInfo || _vocationsInfo->a_vocationList.empty()) return;
    auto record = getCurrentVocationByMerId(merId);
    if (!record) return;
    // A new wrapper is stored because the held one may be absent. The listeners are told after the
    // change, so they read the new branch.
    record->a_awakeId = Socket::Int8(awakeId);
    ::common::Events::GameDispatcher::sendNotify(UPDATE_CURRENT_SELECT);
}

// Dropped until 1561 has arrived, as there is no list to add to.
void VocationAwakeMgr::addOrUpdateVocation(const Record& record) {
    if (!record || !_vocationsInfo) return;
    if (auto held = getCurrentVocationByMerId(valueOf(record->b_merId))) {
        // The held record is updated and not swapped, so pointers to it elsewhere see the new
        // values. The skill list is replaced as a whole: a skill the message leaves out is gone
        // from the hero.
        held->a_awakeId = record->a_awakeId;
        held->c_vocationList = record->c_vocationList;
    } else {
        _vocationsInfo->a_vocationList.push_back(record);
    }
    ::common::Events::GameDispatcher::sendNotify(UPDATE_CURRENT_SELECT);
}

}  // namespace Module::vocationAwake::model
