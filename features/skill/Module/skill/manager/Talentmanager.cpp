/*
 * Reads the talent tables on first use, answers lookups by id or level, and decides which side the
 * talent pages show for a hero. Each getter first runs a loader that returns at once when its
 * table exists, then searches the map; a missing key gives null, 0 or an empty string. The side
 * rule works on the record TalentController holds for currentSelectmerVo. It leaves a second
 * result in someOneHasFinished, which describes the latest call.
 */
#include "features/skill/Module/skill/manager/Talentmanager.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/skill/Module/skill/control/TalentController.h"
#include "features/skill/Module/skill/manager/TableText.h"
#include "features/skill/Module/skill/vo/TalentAttr.h"
#include "features/skill/Module/skill/vo/TalentAttrGroup.h"
#include "features/skill/Module/skill/vo/TalentSkill.h"
#include "features/skill/Module/skill/vo/TalentXiuLian.h"
#include "features/skill/Module/skill/vo/TalentYingLing.h"
#include "net/Socket/yinglingCmd/SCMD1544AttrInfo.h"
#include "net/Socket/yinglingCmd/SCMD1544Info.h"
#include "net/Socket/yinglingCmd/SCMD1544SkillInfo.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::skill::manager {

using GameBase::Log::controller::SLOG;
using GameBase::SoundMgr::XMLParser;

namespace {

// Every `item` child of the root, in file order, as a record; a file that cannot
// be read or a row that does not fit is logged and gives nothing.
template <class T, class Each>
void readRows(const char* file, Each&& each) {
    std::shared_ptr<pugi::xml_document> doc;
    try {
        doc = XMLParser::loadTable(file);
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("table ") + file + " not read: " + e.message());
        // The caller has already marked its table as loaded, so an unread file leaves it empty for
        // good.
        return;
    }
    for (const auto& row : doc->document_element().children("item")) {
        auto record = std::make_shared<T>();
        try {
            XMLParser::XMLList2Object(record.get(), row);
        } catch (const runtime::Error& e) {
            SLOG::ERROR(std::string("table ") + file + ": row skipped: " + e.message());
            continue;
        }
        each(record, row);
    }
}

// A table that was never loaded and a key that is not in it both give null.
template <class Map>
typename Map::value_type::second_type findIn(const std::optional<Map>& table, int32_t key) {
    if (!table) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : it->second;
}

// A level the message left out counts as 0.
int32_t levelOf(const runtime::Nullable<Socket::Int8>& level) { return level ? level->value : 0; }

}  // namespace

Talentmanager::Talentmanager() = default;

void Talentmanager::dispose() {
    currentSelectmerVo.reset();
    _scmd1544AttrInfo.reset();
    skillObj = runtime::Value();
    isShowAttr = true;
    isSkillItemSelect = false;
    someOneHasFinished = false;
    // Without a controller (no connection yet) there are no records to forget.
    if (auto& ctrl = ::common::Singleton<control::TalentController>::slot()) ctrl->dispose();
}

template <class T, class Fix>
void Talentmanager::load(Table<T>& table, const char* file, Fix&& fix) {
    // The optional tells "not read yet" from "read but empty". It is filled before the file is
    // opened, so a failed read is not repeated, and _filesRead counts that attempt as well.
    if (table) return;
    table.emplace();
    ++_filesRead;
    readRows<T>(file, [&](const std::shared_ptr<T>& record, const pugi::xml_node& row) {
        // The fix runs after the generic column mapping and before the record is stored, so it can
        // overwrite fields the mapping set. A repeated id then replaces the earlier record.
        fix(*record, row);
        (*table)[record->id] = record;
    });
}

// Kept apart from load because the search by skill and level needs the rows in file order as well
// as by id. For ids 5, 8, 5 the order holds two entries: the third row at index 0 and the second
// row at index 1.
void Talentmanager::loadSkills() {
    if (_talentSkillDic) return;
    _talentSkillDic.emplace();
    ++_filesRead;
    // A repeated id keeps its first place in the walk and takes the later row.
    std::map<int32_t, size_t> place;
    readRows<vo::TalentSkill>(SKILL_FILE, [&](const std::shared_ptr<vo::TalentSkill>& row, const pugi::xml_node&) {
        // The current size is the index the row gets if it is pushed, so it must be taken before
        // the push_back.
        auto [it, fresh] = place.emplace(row->id, _talentSkillOrder.size());
        if (fresh)
            _talentSkillOrder.push_back(row);
        else
            _talentSkillOrder[it->second] = row;
        (*_talentSkillDic)[row->id] = row;
    });
}

std::shared_ptr<vo::TalentSkill> Talentmanager::getTalentSkillVobySkillIdAndLv(int32_t skillId, int32_t level) {
    loadSkills();
    // A pair of skill and level is not a key of the map, hence the walk; the first match wins.
    for (const auto& row : _talentSkillOrder)
        if (row->skillId == skillId && row->level == level) return row;
    return nullptr;
}

std::shared_ptr<vo::TalentXiuLian> Talentmanager::getXiulianVoByLevel(int32_t level) {
    // The price column is spelt "ProPrice"; a lower-case "proPrice" is not the price.
    load(_talentXiuLianDic, XIULIAN_FILE,
         [](vo::TalentXiuLian& row, const pugi::xml_node& xml) { row.proPrice = intOf(xml, "ProPrice"); });
    // Records are keyed by their id, so the id column of this table serves as the level.
    return findIn(_talentXiuLianDic, level);
}

int32_t Talentmanager::getCDByLevel(int32_t level) {
    auto row = getXiulianVoByLevel(level);
    return row ? row->needTime : 0;
}

std::string Talentmanager::getCDStrByLevel(int32_t level) {
    auto row = getXiulianVoByLevel(level);
    return row ? row->needTimeStr : std::string();
}

int32_t Talentmanager::getAttrGroupIdBymainId(int32_t mainId) {
    load(_talentYingLingDic, YINGLING_FILE, [](vo::TalentYingLing&, const pugi::xml_node&) {});
    auto row = findIn(_talentYingLingDic, mainId);
    // An unknown hero gives group 0, which getGroupVOByMainId passes on as an ordinary group id.
    return row ? row->attrGroupId : 0;
}

std::shared_ptr<vo::TalentAttrGroup> Talentmanager::getAttrVoByGroupId(int32_t groupId) {
    // The otherState columns run one behind the fields: "otherState" fills otherState1.
    load(_talentAtrrGroupDic, ATTR_GROUP_FILE, [](vo::TalentAttrGroup& row, const pugi::xml_node& xml) {
        std::string* fields[] = {&row.otherState1, &row.otherState2, &row.otherState3,
                                 &row.otherState4, &row.otherState5, &row.otherState6};
        const char* columns[] = {"otherState", "otherState1", "otherState2", "otherState3", "otherState4",
                                 "otherState5"};
        // Both arrays must keep six entries in step: column "otherState5" ends in otherState6, and
        // a missing column gives an empty string.
        for (size_t i = 0; i < 6; ++i) *fields[i] = xml.attribute(columns[i]).value();
    });
    return findIn(_talentAtrrGroupDic, groupId);
}

std::shared_ptr<vo::TalentAttr> Talentmanager::getAttrVoById(int32_t id) {
    load(_talentAtrrDic, ATTR_FILE, [](vo::TalentAttr&, const pugi::xml_node&) {});
    return findIn(_talentAtrrDic, id);
}

std::shared_ptr<vo::TalentAttrGroup> Talentmanager::getGroupVOByMainId(int32_t mainId) {
    return getAttrVoByGroupId(getAttrGroupIdBymainId(mainId));
}

bool Talentmanager::isAttrShow() {
    if (!currentSelectmerVo) {
        // Cleared here too, because this path returns without reaching isAttrShowFor.
        someOneHasFinished = false;
        return true;
    }
    auto record = control::TalentController::getInstance()->getTalentInfoByMerId(currentSelectmerVo->mercId);
    return isAttrShowFor(record.get());
}

// The skill side needs the first attribute to be a lowest one and its level to be above the sum of
// the skill levels or above TOP_LEVEL. Attributes 3, 3 with skills summing to 2 give the skill
// side; a sum of 3 gives the attribute side. Attributes 3, 2 give the attribute side whatever the
// skills are, because a later one is behind.
bool Talentmanager::isAttrShowFor(const Socket::yinglingCmd::SCMD1544Info* record) {
    someOneHasFinished = false;
    if (!record) return true;
    const Socket::yinglingCmd::SCMD1544AttrInfo* lowest = nullptr;
    bool firstIsLowest = true;
    for (const auto& entry : record->b_attrList) {
        if (!entry) continue;
        if (!lowest) {
            // Null entries are skipped, so "first" means the first entry that is present. The
            // strict comparison below lets a tie stay with it.
            lowest = entry.get();
        } else if (levelOf(entry->b_attrLevel) < levelOf(lowest->b_attrLevel)) {
            lowest = entry.get();
            firstIsLowest = false;
        }
    }
    if (!lowest || !firstIsLowest) return true;
    int32_t skills = 0;
    for (const auto& entry : record->c_skillList)
        if (entry) skills += levelOf(entry->b_skillLevel);
    const int32_t level = levelOf(lowest->b_attrLevel);
    // At level 10 with a sum of 10 the first test holds but the second fails, so the code goes on
    // and sets someOneHasFinished. With a sum of 4 it returns false and the flag stays clear.
    if (level <= skills && level <= TOP_LEVEL) return true;
    if (level > TOP_LEVEL && skills > TOP_LEVEL) someOneHasFinished = true;
    // This test comes last so that a point value of 10 takes back the flag set just above; the
    // side returned does not change.
    if (record->f_talenPoint && record->f_talenPoint->value == 10) someOneHasFinished = false;
    return false;
}

}  // namespace Module::skill::manager
