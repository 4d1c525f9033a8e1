/*
 * Builds the small game that the battle model tests run in: config tables written into a temporary
 * bundle, and a record of what the models announce. Rows are turned into binary tables, with rows
 * of the same id gathered into a list. SetUp writes the files but asks for no table itself, so a
 * test can still replace one before its first read. Events from two dispatchers land in one list
 * in order of arrival, which takeEvents hands over. TearDown drops the listeners and the
 * singletons, so the next test reads its own tables.
 */
#include "tests/battle/support/BattleEnv.h"

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgr.h"
#include "battle/GameBase/MinorFight/model/BattleConditionMgrAsks.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/GameFolders.h"

namespace battletest {

using GameBase::MinorFight::event::MinorDispatcher;
using GameBase::MinorFight::event::SceneEvent;
using GameBase::MinorFight::model::BattleConditionMgr;
using GameBase::MinorFight::model::MSSceneManger;
using runtime::Value;

namespace {

// A binary table: rows keyed by `key`; rows sharing a key become a list.
std::string amf3Table(const std::vector<Value>& rows, const char* key) {
    auto dict = std::make_shared<runtime::Dictionary>();
    for (const auto& row : rows) {
        const Value k = row.get(key);
        // The first row of a key is stored bare, the second turns the entry into a list of two,
        // and later ones are appended. Of the SPECIAL_MG_FILE rows below, 101 becomes a list while
        // 102 stays a single object, so readers meet both shapes.
        if (!dict->has(k)) {
            dict->set(k, row);
            continue;
        }
        Value old = dict->get(k);
        // An array here is taken for a list made by an earlier pass, so the rows themselves must
        // be objects.
        if (old.isArray()) {
            // There is no second set(): this relies on the array being shared between `old` and
            // the dictionary's entry.
            old.getArray()->push_back(row);
        } else {
            dict->set(k, Value::array({old, row}));
        }
    }
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, Value(dict));
    return bytes.toString();
}

Value row(runtime::Map fields) { return Value::object(std::move(fields)); }

// The level is the last two digits of the id: 101 and 201 both get 1, and 109 gets 9.
Value copy(int32_t id, int32_t area, int32_t type) {
    return row(
        {{"id", id}, {"name", "Copy " + std::to_string(id)}, {"areaId", area}, {"type", type}, {"lev", id % 100}});
}

}  // namespace

void BattleEnv::SetUp() {
    testsupport::enterGameFolders(bundle, user);
    Config::AccountInfo::id = kAccount;

    const std::string xml = Config::ConfigManager::CONFIG_DATA_PATH;
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    bundle.write(xml + "sys.xml", R"(<sys><item id="30" value="[1001]"/></sys>)");
    bundle.write(xml + "sys_open.xml", "<root/>");
    bundle.write(xml + "main_role_index.xml", "<root/>");
    bundle.write(bin + "yl_cs.cfg", amf3Table({row({{"id", kAyla}, {"name", "Ayla"}, {"resId", 11}, {"mainId", 5}}),
                                               row({{"id", kBrann}, {"name", "Brann"}, {"resId", 12}, {"mainId", 7}}),
                                               row({{"id", kHero}, {"name", "Hero"}, {"resId", 19}, {"mainId", 1001}})},
                                              "id"));
    // bossTag tells the three apart: 0 for the wolf, 1 for the elite, 2 for the ogre. Only the
    // wolf has a showLev, so the others stand for rows without that field.
    bundle.write(bin + MSSceneManger::MONSTER_FILE,
                 amf3Table({row({{"id", kWolf}, {"name", "Wolf"}, {"bossTag", 0}, {"headId", 31}, {"showLev", 10}}),
                            row({{"id", kOgre}, {"name", "Ogre"}, {"bossTag", 2}, {"headId", 32}}),
                            row({{"id", kElite}, {"name", "Elite"}, {"bossTag", 1}, {"headId", 33}})},
                           "id"));
    using GameBase::SkillMgr::Model::SkillMgr;
    // kPlain and kBullet share attackId 5 and differ in bulletId. The two skills of type 2 differ
    // in aoyiEffect, and only the second has cell effects.
    bundle.write(
        bin + SkillMgr::SKILL_MAIN_FILE,
        amf3Table({row({{"id", kPlain}, {"type", 1}, {"attackId", 5}, {"showId", 1}}),
                   row({{"id", kBullet}, {"type", 1}, {"attackId", 5}, {"bulletId", 7}}),
                   row({{"id", kAoyi}, {"type", 2}, {"aoyiEffect", 1}, {"attackId", 6}, {"isShowName", 2}}),
                   row({{"id", kAoyi2}, {"type", 2}, {"aoyiEffect", 2}, {"cellEffect", 7}, {"cellEffect2", 9}}),
                   row({{"id", kTurned}, {"type", 1}, {"attackId", 5}, {"isTurn", 1}})},
                  "id"));
    bundle.write(
        bin + SkillMgr::SKILL_FILE,
        amf3Table({row({{"id", 50}, {"aniEffStTm", 3.9}, {"BulletStTime", 3}, {"IsBulletDisappear", 1}})}, "id"));
    // Both rows have id 7 but differ in name, des and quality, so a lookup shows which of the two
    // it kept.
    bundle.write(
        xml + SkillMgr::LEADER_SKILL_FILE,
        R"(<root><item id="7" name="Old" des="a" quality="1"/><item id="7" name="New" des="b" quality="2"/></root>)");
    bundle.write(
        xml + SkillMgr::BUFF_FILE,
        R"(<root><item id="1" showFlag="1" buffName="Burn" describe="burns" resId="4"/><item id="2" showFlag="2"/></root>)");

    bundle.write(xml + MSSceneManger::AREA_FILE,
                 R"(<root><item id="1" name="First" bgId="10"/><item id="2" name="Second" bgId="20"/>)"
                 R"(<item id="3" name="Third" bgId="30"/></root>)");
    bundle.write(bin + MSSceneManger::COPY_FILE,
                 amf3Table({copy(101, 1, 1), copy(102, 1, 1), copy(107, 1, 7), copy(108, 1, 7), copy(109, 1, 7),
                            copy(201, 2, 1), copy(301, 3, 1)},
                           "id"));
    // Group 1 has a 0 and an empty entry between the wolf and the ogre: four parts, but two
    // monsters. Group 2 is the wolf and the elite.
    bundle.write(bin + MSSceneManger::MONSTER_GROUP_FILE, amf3Table({row({{"id", 1}, {"monsterList", "3001,0,,3002"}}),
                                                                     row({{"id", 2}, {"monsterList", "3001,3003"}})},
                                                                    "id"));
    // Copy 101 names group 2 before group 1 while x rises from 1 to 2, so the order of rows and
    // the order of groups can be told apart.
    bundle.write(bin + MSSceneManger::SPECIAL_MG_FILE,
                 amf3Table({row({{"id", 101}, {"mgId", 2}, {"x", 1}}), row({{"id", 101}, {"mgId", 1}, {"x", 2}}),
                            row({{"id", 102}, {"mgId", 2}})},
                           "id"));
    bundle.write(bin + MSSceneManger::COLLECTION_FILE, amf3Table({row({{"id", 101}, {"id2", 5}, {"type", 2}})}, "id"));
    // Copy 101 has an empty goods list and a 0 in merc. Copy 102 has a goods part that is not a
    // number, and lacks merc and recommendLev.
    bundle.write(xml + MSSceneManger::DROP_FILE, R"(<root><item id="101" merc="101,0" goods="" recommendLev="12"/>)"
                                                 R"(<item id="102" goods="7,x,8"/></root>)");

    struct Preloads : GameBase::MinorFight::model::BattleConditionMgrAsks {
        explicit Preloads(std::vector<std::string>& files) : files(files) {}
        void preload(const std::vector<std::string>& entry) override {
            files.insert(files.end(), entry.begin(), entry.end());
        }
        // Refers to the fixture's own list, so the files add up over the whole test; takeEvents
        // does not empty it.
        std::vector<std::string>& files;
    };
    ::common::Seams::Seam<GameBase::MinorFight::model::BattleConditionMgrAsks>::provide(
        std::make_shared<Preloads>(preloads));
    auto dispatcher = MinorDispatcher::getInstance();
    const char* recorded[] = {
        SceneEvent::AREA_INFO_CHANGE,   SceneEvent::AREA_INFO_CHANGE_2,    SceneEvent::COPY_OPEN,
        SceneEvent::HIDE_OPEN,          SceneEvent::HIDE_COMPLETE,         SceneEvent::COPY_INFO_CHANGE,
        SceneEvent::YSCOPY_INFO_CHANGE, SceneEvent::COPY_LEV_LIMIT_CHANGE, SceneEvent::EXPLORATE_INFO_CHANGE,
        SceneEvent::AREA_SELECTED};
    for (const char* type : recorded)
        mSubs += dispatcher->addEventListener(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                  std::string text = e->type();
                                                  // Only a CopyVo adds its id to the text. An event
                                                  // with some other parameter is recorded by its type
                                                  // alone.
                                                  if (auto copyVo = e->param.as<Module::Copy::Entry::model::CopyVo>())
                                                      text += " " + std::to_string(copyVo->id);
                                                  mEvents.push_back(text);
                                              }));
    // These two types go through GameDispatcher, and their parameter is written out whatever it
    // is. They share mEvents with the scene events, so a test can check the order across both
    // dispatchers.
    for (const char* type : {SceneEvent::HIDE_INFO_CHANGE, BattleConditionMgr::SHOW_ENEMY_NAME})
        mSubs += common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([this](common::Events::ParamEvent* e) {
                mEvents.push_back(e->param.isNull() ? e->type() : e->type() + " " + e->param.toString());
            }));
}

void BattleEnv::TearDown() {
    // The listeners capture this fixture, so they go first: an event sent while the singletons are
    // being reset can then no longer write into it.
    mSubs.clear();
    ::common::Seams::Seam<GameBase::MinorFight::model::BattleConditionMgrAsks>::withdraw();
    BattleConditionMgr::resetInstance();
    MSSceneManger::resetInstance();
    GameBase::SkillMgr::Model::SkillMgr::resetInstance();
    MinorDispatcher::disposeStatic();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
    Config::AccountInfo::id = 0;
    // Comes last, so the resets above still run with the temporary folders in place.
    testsupport::leaveGameFolders();
}

void BattleEnv::writeBinTable(const std::string& name, const std::vector<Value>& rows) {
    bundle.write(Config::ConfigManager::CONFIG_BIN_PATH + name, amf3Table(rows, "id"));
}

std::vector<std::string> BattleEnv::takeEvents() {
    std::vector<std::string> events;
    // The swap leaves mEvents empty, so the next call returns only what arrived after this one.
    events.swap(mEvents);
    return events;
}

}  // namespace battletest
