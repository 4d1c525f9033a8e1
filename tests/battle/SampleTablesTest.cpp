// The sample bundle's shared game tables, read by the game's own readers, hold
// together with each other and with what the local server answers: every hero,
// item and dungeon the answers name has its rows, and every row names rows and
// pictures that exist. A table edited into a dangling reference fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/SkillMgr/Model/SkillMgr.h"
#include "battle/GameBase/SkillMgr/Model/vo/BaseSkillMainVo.h"
#include "battle/GameBase/SkillMgr/Model/vo/LeaderSkillVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Monster/MonsterGroupVo.h"
#include "battle/Module/Copy/Monster/MonsterVo.h"
#include "battle/Module/Copy/Monster/SpecialMG.h"
#include "core/Config/ConfigManager.h"
#include "core/Config/ConfigProcessor.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercAttCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercComboVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercExpCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercSkillCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercTuPoCfgVo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "features/hero/Module/YingLingNew/YLZhuanZhi/model/MercZhuanzhiVo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/item/Module/Item/Record/ItemOriCfg.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/model/SelectRoleCfg.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/JSON.h"
#include "platform/runtime/lang/Trace.h"
#include "services/MVCBase/ISocket.h"
#include "tests/support/GameFolders.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using GameBase::MinorFight::model::MSSceneManger;
using GameBase::SkillMgr::Model::SkillMgr;
using Module::YingLingNew::Start::model::YLStartManager;

// Both roots come from macros that must be defined as strings when this is compiled. Game paths
// are appended with a plain "/", so every relative path used below starts without one.
const std::string kSampleBundle = VELMORA_SAMPLE_BUNDLE;
const std::string kServerData = VELMORA_SERVER_DATA;

// A missing path and a directory both give false, so a picture passes only when an actual file
// stands at exactly that relative path.
bool inBundle(const std::string& rel) { return fs::is_regular_file(kSampleBundle + "/" + rel); }

// Every object (open JSON object) in one of the server's data files.
std::vector<runtime::Value> answersOf(const fs::path& file) {
    // Objects are gathered parent first, at any depth. For {"a":[{"b":1},2]} the result holds two:
    // the outer object, then {"b":1}. The number 2 adds nothing. Callers can therefore look for a
    // member without knowing how deep an answer nests it.
    std::vector<runtime::Value> found;
    // The lambda calls itself, so it needs a named std::function captured by reference; an auto
    // lambda could not refer to its own name here.
    std::function<void(const runtime::Value&)> walk = [&](const runtime::Value& v) {
        if (v.isArray()) {
            for (size_t i = 0; i < v.length(); ++i) walk(v.at(i));
        } else if (v.isMap()) {
            found.push_back(v);
            for (const auto& [name, value] : *v.getMap()) walk(value);
        }
    };
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    walk(runtime::JSON::parse(text.str()));
    return found;
}

// Every object in the server's answer files.
std::vector<runtime::Value> answeredObjects() {
    std::vector<fs::path> files = {fs::path(kServerData) / "game" / "answers.json"};
    // The directory is listed one level deep and in no fixed order, so no test may depend on which
    // answer file comes first. A missing directory makes the iterator throw, which fails the test
    // instead of leaving it with fewer answers.
    for (const auto& entry : fs::directory_iterator(fs::path(kServerData) / "game" / "answers"))
        files.push_back(entry.path());
    std::vector<runtime::Value> found;
    for (const auto& file : files)
        for (auto& object : answersOf(file)) found.push_back(std::move(object));
    return found;
}

// Every number under a member of this name in the answers.
std::set<int32_t> answered(const std::string& member) {
    // Repeated ids fold into one. Objects whose member does not pass isNumeric are skipped. The
    // set can come out empty, and a loop over an empty set checks nothing, which is why several
    // tests also demand a minimum count.
    std::set<int32_t> found;
    for (const runtime::Value& object : answeredObjects())
        if (object.get(member).isNumeric()) found.insert(object.get(member).toInt());
    return found;
}

// The keys of a binary table, read as the game reads it.
template <class T>
std::vector<int32_t> keysOf(const char* file) {
    // T has to be the row type that belongs to the file, and file is a name relative to
    // CONFIG_BIN_PATH. The ids are taken from the table itself and not from a manager's lookup, so
    // a test can then ask the manager for each one and notice a row it does not return.
    auto table = Config::ConfigProcessor::InitConfig<T>(Config::ConfigManager::CONFIG_BIN_PATH + file, false);
    std::vector<int32_t> keys;
    for (const runtime::Value& key : table->OriginalDict()->keys()) keys.push_back(key.toInt());
    return keys;
}

// Splits on commas and skips empty parts, so "101,,102," gives 101 and 102, and empty text gives
// an empty list. A part that does not start with a number makes std::stoi throw, which gtest
// reports as a failure of the test.
std::vector<int32_t> numbersIn(const std::string& commaText) {
    std::vector<int32_t> numbers;
    std::stringstream in(commaText);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) numbers.push_back(std::stoi(part));
    return numbers;
}

// The mate slot table's reader is a controller: it gets a connection that carries nothing.
class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    // The handler is dropped and an empty subscription returned, so no reply ever reaches a
    // controller; what the tests read from it has to come from the tables.
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

// gtest builds a new fixture for each test, but the managers are singletons that outlive it.
// TearDown resets the ones used here so that no test works on rows loaded by an earlier one. A new
// test that touches another singleton needs its reset added there.
class SampleTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous handler is kept for TearDown. Only lines containing "not read" are
        // collected, so a table the readers complain about fails the test even if no expectation
        // touches it; other trace lines are dropped.
        mTrace = runtime::setTraceHandler([this](const std::string& line) {
            if (line.find("not read") != std::string::npos) unread.push_back(line);
        });
        testsupport::enterGameFolders(bundle, user);
        // Set after enterGameFolders, so the sample bundle is the last application root given
        // before a test body asks for its first table.
        runtime::File::setApplicationRoot(kSampleBundle);
        // Has to happen before a test asks for YLMateCtrl, the controller that needs a connection.
        MVCBase::GivenConnection::provide(std::make_shared<SilentSocket>());
    }
    void TearDown() override {
        // The singletons go first, while the connection and the game folders they were created
        // with are still in place; only then are those taken away.
        Module::YingLingNew::YLMate::controller::YLMateCtrl::resetInstance();
        Module::YingLingNew::YLChuzhanManager::resetInstance();
        Module::Item::Main::ItemManager::resetInstance();
        YLStartManager::resetInstance();
        MSSceneManger::resetInstance();
        SkillMgr::resetInstance();
        GameBase::Login::model::LoginProxy::resetInstance();
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        testsupport::leaveGameFolders();
        // The installed lambda captures this fixture, which is destroyed soon after TearDown, so
        // the old handler must be back before then.
        runtime::setTraceHandler(mTrace);
        // front() on an empty vector would be undefined, but gtest evaluates the streamed message
        // only when the expectation fails, and then there is at least one line.
        EXPECT_TRUE(unread.empty()) << unread.front();
    }

    testsupport::TempDir bundle, user;
    std::vector<std::string> unread;
    runtime::TraceHandler mTrace;
};

TEST_F(SampleTables, EveryHeroHasItsStatsSkillsLevelsLimitAndPictures) {
    auto store = YLStartManager::getInstance();
    auto skills = SkillMgr::GetInstance();
    std::set<int32_t> heroes;
    for (int32_t id : keysOf<Module::YingLingNew::Start::model::vo::MercInitCfgVo>(YLStartManager::INIT_FILE))
        heroes.insert(id);
    // Guards the loop below: with an empty hero table it would run zero times and the test would
    // pass without checking a hero.
    EXPECT_GE(heroes.size(), 6u);
    for (int32_t id : answered("b_mercCfgId")) EXPECT_TRUE(heroes.count(id)) << "hero " << id << " of the answers";
    for (const auto& row : GameBase::Login::model::LoginProxy::instance()->getCreatRoleCfg())
        EXPECT_TRUE(heroes.count(row->cfg)) << "starting hero " << row->cfg;

    for (int32_t id : heroes) {
        SCOPED_TRACE("hero " + std::to_string(id));
        auto hero = store->getMercInitCfgVo(id);
        // ASSERT leaves the whole test at once, because the lines after it dereference the row.
        // The remaining heroes then go unchecked in that run, while TearDown still runs. EXPECT is
        // used where checking can go on.
        ASSERT_TRUE(hero);
        EXPECT_TRUE(store->getAttCfgByMercId(id));
        // The limit row and the level row are both looked up by the hero's star, not by its id, so
        // heroes of one star share them. Only the row for level 1 is asked for.
        EXPECT_TRUE(store->getTpVoByStar(hero->star));
        EXPECT_TRUE(store->getExpCfgByMercIdAndLv(hero->star, 1));
        // Pictures are named by resId and not by hero id, so a hero whose resId is 45 needs 45.png
        // in both the Head and the Fight folder.
        EXPECT_TRUE(inBundle("Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png"));
        EXPECT_TRUE(inBundle("Assets/ModelPic/Player/Fight/" + std::to_string(hero->resId) + ".png"));
        auto row = store->getSkillVoByMercId(id);
        ASSERT_TRUE(row);
        for (const auto& slot : row->skill) {
            const int32_t skill = runtime::Value(slot.skillId).toInt();  // the table's attribute text
            // A slot with 0 holds no skill and is passed over; any other number must have a skill
            // row and an icon.
            if (skill == 0) continue;
            auto main = skills->getSkillMainVo(skill);
            ASSERT_TRUE(main) << "skill " << skill;
            EXPECT_TRUE(inBundle("Assets/SkillIcon/" + std::to_string(main->icon) + ".png")) << "skill " << skill;
        }
        // Leader skills live in a table of their own with a separate getter. Zero means the hero
        // has none, as it does for skill_aoyi below.
        if (row->skill_lead) {
            EXPECT_TRUE(skills->getLeaderSkillVo(row->skill_lead)) << "leader " << row->skill_lead;
        }
        if (row->skill_aoyi) {
            auto ultimate = skills->getSkillMainVo(row->skill_aoyi);
            ASSERT_TRUE(ultimate) << "ultimate " << row->skill_aoyi;
            EXPECT_EQ(ultimate->type, 2);
        }
    }
    // Skills named by the answers may belong to no hero row, so they are checked apart from the
    // loop over heroes.
    for (int32_t skill : answered("a_skillId")) EXPECT_TRUE(skills->getSkillMainVo(skill)) << "skill " << skill;
}

// Items of the bag, the VIP packs and their goods, the daily login goods: a
// missing row leaves an empty cell on screen.
TEST_F(SampleTables, EveryItemTheScreensNameIsDefinedWithItsIcon) {
    // Maps an item id to the place that named it, used only in failure messages. emplace keeps the
    // first entry, so an id found in the bag and again in a VIP pack is reported as "bag".
    std::map<int32_t, std::string> named;
    for (int32_t id : answered("b_cfg_id")) named.emplace(id, "bag");
    EXPECT_FALSE(named.empty());
    for (const runtime::Value& object : answeredObjects()) {
        // An object counts as a VIP pack when it carries an e_pageGoods array. The pack itself is
        // an item too, so its own a_id is added along with the a_id of each good inside.
        if (!object.get("e_pageGoods").isArray()) continue;
        named.emplace(object.get("a_id").toInt(), "VIP pack");
        const runtime::Value goods = object.get("e_pageGoods");
        for (size_t i = 0; i < goods.length(); ++i) named.emplace(goods.at(i).get("a_id").toInt(), "VIP pack good");
    }
    pugi::xml_document levels, days;
    ASSERT_TRUE(levels.load_file((kSampleBundle + "/Assets/Config/LoadJIT/vip_level.xml").c_str()));
    // as_int gives 0 for a missing attribute, so rows without an itemId add nothing.
    for (const pugi::xml_node& row : levels.document_element().children())
        if (const int32_t id = row.attribute("itemId").as_int()) named.emplace(id, "VIP level");
    ASSERT_TRUE(days.load_file((kSampleBundle + "/Assets/Config/LoadJIT/login_award.xml").c_str()));
    for (const pugi::xml_node& row : days.document_element().children()) {
        // Gold is added without a condition, so every row needs a goldId that is an item; a row
        // lacking it would add item 0. Diamonds and crystals count only when their amount is above
        // zero.
        named.emplace(row.attribute("goldId").as_int(), "daily gold");
        if (row.attribute("diamondNum").as_int() > 0) named.emplace(row.attribute("diamond").as_int(), "daily diamond");
        // The row gives only an amount for crystals, so the item id is fixed here at 531, unlike
        // the other goods, whose ids come from the row.
        if (row.attribute("crystalNum").as_int() > 0) named.emplace(531, "daily crystal");
        if (const int32_t id = row.attribute("goodsId").as_int()) named.emplace(id, "daily good");
    }
    auto items = Module::Item::Main::ItemManager::getInstance();
    for (const auto& [id, source] : named) {
        auto item = items->get_cfg(id);
        ASSERT_TRUE(item) << source << " item " << id;
        EXPECT_TRUE(inBundle("Assets/GoodsIcon/" + std::to_string(item->item_icon) + ".png")) << "item " << id;
    }
}

// A cell names what it holds by its picture alone: two items sharing one would read
// as each other (a hero's fragment as ore, every pack as the first one).
TEST_F(SampleTables, EveryItemWearsAPictureOfItsOwn) {
    auto items = Module::Item::Main::ItemManager::getInstance();
    // Maps each picture path to the first item that uses it. The whole path is compared, so equal
    // file names in different folders do not clash.
    std::map<std::string, int32_t> wearer;
    const auto ids = keysOf<Module::Item::Record::ItemOriCfg>(Module::Item::Main::ItemManager::ITEM_FILE);
    EXPECT_GE(ids.size(), 60u);
    for (int32_t id : ids) {
        auto item = items->get_cfg(id);
        ASSERT_TRUE(item) << "item " << id;
        const std::string path = item->IconPath();
        EXPECT_TRUE(inBundle(path)) << item->name << " (" << id << "): " << path;
        // emplace leaves an existing entry alone and returns it with fresh false. If items 10 and
        // 11 share a path, 10 is stored first and the failure for 11 names 10 through at->second.
        auto [at, fresh] = wearer.emplace(path, id);
        EXPECT_TRUE(fresh) << item->name << " (" << id << ") wears the picture of item " << at->second << ": " << path;
    }
    // A fragment shows the head of the hero it makes.
    pugi::xml_document fragments;
    ASSERT_TRUE(fragments.load_file((kSampleBundle + "/Assets/Config/LoadJIT/yingling_cp_stuff.xml").c_str()));
    int checked = 0;
    for (const pugi::xml_node& row : fragments.document_element().children("item")) {
        auto item = items->get_cfg(row.attribute("id").as_int());
        auto hero = YLStartManager::getInstance()->getMercInitCfgVo(row.attribute("merc_id").as_int());
        ASSERT_TRUE(item && hero) << "fragment " << row.attribute("id").as_int();
        // The item builds its path through IconPath() and the hero's path is built here from
        // resId, so changing either the fragment's icon or the hero's resId alone breaks the
        // match.
        EXPECT_EQ(item->IconPath(), "Assets/ModelPic/Player/Head/" + std::to_string(hero->resId) + ".png") << item->name;
        ++checked;
    }
    // Without this floor, a file with no "item" children would let the fragment check pass unseen.
    EXPECT_GE(checked, 3);
}

TEST_F(SampleTables, EveryDungeonHasItsAreaMapMonstersAndDrops) {
    auto scenes = MSSceneManger::getInstance();
    // Dungeons come from three sources: the answers, two scene ids fixed in the controllers, and
    // the table's own keys. The first two catch an id that has no row; the last brings in rows
    // that nothing else names.
    std::set<int32_t> dungeons = answered("a_copyId");
    dungeons.insert(GameBase::Login::controller::LoginController::OPENING_BATTLE_SCENE);
    dungeons.insert(GameBase::MinorFight::controller::MinorController::SCENE_ID_2_FALSE_BATTLE);
    for (int32_t id : keysOf<Module::Copy::Entry::model::CopyVo>(MSSceneManger::COPY_FILE)) dungeons.insert(id);
    std::set<int32_t> areas;
    for (int32_t id : dungeons) {
        SCOPED_TRACE("dungeon " + std::to_string(id));
        auto copy = scenes->getCopyVo(id);
        ASSERT_TRUE(copy);
        // Area 0 stands for no area and is skipped. Otherwise the link is checked both ways: the
        // dungeon names its area, and the area's list must contain the dungeon.
        if (copy->areaId != 0) {
            areas.insert(copy->areaId);
            const auto& listed = scenes->copiesOfArea(copy->areaId);
            EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const auto& c) { return c->id == id; }));
        }
        EXPECT_TRUE(inBundle("Assets/scene/xmlNew/" + std::to_string(copy->xmlId) + ".xml"));
        EXPECT_TRUE(inBundle("Assets/scene/resNew/" + std::to_string(copy->bgRes) + ".jpg"));
        auto placements = scenes->getMonsterGroupsByCopyId(id);
        EXPECT_FALSE(placements.empty());
        for (const auto& placement : placements) {
            // A placement leads to a group by mgId, the group lists monsters as comma text, and
            // each monster must have a row. Each step dereferences the one before it, hence the
            // ASSERTs.
            auto group = scenes->getMonsterGroup(placement->mgId);
            ASSERT_TRUE(group) << "group " << placement->mgId;
            const std::vector<int32_t> members = numbersIn(group->monsterList);
            EXPECT_FALSE(members.empty()) << "group " << group->id;
            for (int32_t monster : members) {
                auto row = scenes->getMonster(monster);
                ASSERT_TRUE(row) << "monster " << monster;
                EXPECT_TRUE(inBundle("Assets/ModelPic/Monster/Head/" + std::to_string(row->headId) + ".png"));
                if (row->skill1) {
                    EXPECT_TRUE(SkillMgr::GetInstance()->getSkillMainVo(row->skill1)) << "monster " << monster;
                }
            }
        }
        // A dungeon with a drop must also have a recommended level above zero; one with dropId 0
        // is not asked for it.
        if (copy->dropId != 0) {
            EXPECT_GT(scenes->getRecommendLev(id), 0);
        }
    }
    EXPECT_GE(areas.size(), 2u);
}

TEST_F(SampleTables, EveryBondJoinsHeroFamiliesWithOneMemberSetPerName) {
    auto store = YLStartManager::getInstance();
    std::set<int32_t> families;
    // Bonds name families by mainId, not single heroes by id, so the set is built from mainId. The
    // lookup is dereferenced unchecked and relies on every key of INIT_FILE having its row, which
    // the hero test asserts.
    for (int32_t id : keysOf<Module::YingLingNew::Start::model::vo::MercInitCfgVo>(YLStartManager::INIT_FILE))
        families.insert(store->getMercInitCfgVo(id)->mainId);
    const auto& rows = store->getComboCfg();
    EXPECT_GE(rows.size(), 2u);
    for (const auto& row : rows) {
        SCOPED_TRACE("bond row " + std::to_string(row->id));
        EXPECT_FALSE(row->name.empty());
        EXPECT_FALSE(row->effect.empty());
        EXPECT_FALSE(row->role_arr.empty());
        for (int32_t member : row->role_arr) EXPECT_TRUE(families.count(member)) << "family " << member;
        // Rows of one name are one bond at several stars: the same members, each star once.
        for (const auto& other : rows) {
            // Compares each row with all others of the same name, skipping itself. Every pair is
            // met from both sides, so one mismatch is reported twice, once under each row. Two
            // rows of one name with stars 3 and 4 pass; 3 and 3 fail.
            if (other == row || other->name != row->name) continue;
            EXPECT_TRUE(YLStartManager::isEqual(other->role_arr, row->role_arr)) << "row " << other->id;
            EXPECT_NE(other->star, row->star) << "row " << other->id;
        }
    }
}

// Whichever hero a new role picks leads it as a main-role hero, so the job change
// page finds it and no change of its line makes it an ordinary one; the sample
// player's other heroes stay ordinary (they would otherwise lead too).
TEST_F(SampleTables, EveryStartingHeroIsAProtagonistWithItsJobChangeLine) {
    auto store = YLStartManager::getInstance();
    const auto& mains = store->getmainRoles();
    // Main roles are listed by mainId, so the hero id is first turned into its family. An id
    // without a hero row gives false instead of a crash.
    auto isMain = [&](int32_t cfg) {
        auto hero = store->getMercInitCfgVo(cfg);
        return hero && std::find(mains.begin(), mains.end(), hero->mainId) != mains.end();
    };
    std::set<int32_t> offered;  // the definitions the server has a new role's stats for
    // The accounts file lies outside the files answeredObjects() reads, so it is walked on its
    // own. An object counts only when it has both a numeric hero id and a numeric h_att.
    for (const runtime::Value& object : answersOf(fs::path(kServerData) / "game" / "accounts.json"))
        if (object.get("b_mercCfgId").isNumeric() && object.get("h_att").isNumeric())
            offered.insert(object.get("b_mercCfgId").toInt());
    const auto starting = GameBase::Login::model::LoginProxy::instance()->getCreatRoleCfg();
    EXPECT_EQ(starting.size(), 3u);
    for (const auto& row : starting) {
        SCOPED_TRACE("starting hero " + std::to_string(row->cfg));
        EXPECT_TRUE(isMain(row->cfg));
        EXPECT_TRUE(offered.count(row->cfg));
        std::shared_ptr<Module::YingLingNew::YLZhuanZhi::model::MercZhuanzhiVo> line;
        // Takes the first job change line whose gvocations contain the starting hero; once line is
        // set, later matches are ignored.
        for (const auto& [id, vo] : store->getZhuanZhiVo())
            if (!line && std::find(vo->gvocations.begin(), vo->gvocations.end(), row->cfg) != vo->gvocations.end())
                line = vo;
        ASSERT_TRUE(line);
        // Zero entries name no hero and are skipped. Every real target must be a main role as
        // well, or a job change would turn the protagonist into an ordinary hero.
        for (int32_t target : line->gvocations)
            if (target) EXPECT_TRUE(isMain(target)) << "job change target " << target;
    }

    int32_t mainHeroes = 0;  // in the sample player's hero list
    for (const runtime::Value& reply : answersOf(fs::path(kServerData) / "game" / "answers" / "hero.json")) {
        // Only replies with id 1500 are counted. If none is found, the count stays 0 and the final
        // check fails, so a lost hero list does not go unnoticed.
        if (reply.get("id").toInt() != 1500) continue;
        const runtime::Value list = reply.get("body").get("a_mercList");
        for (size_t i = 0; i < list.length(); ++i)
            if (isMain(list.at(i).get("b_mercCfgId").toInt())) ++mainHeroes;
    }
    // Exactly one: 0 would leave the player without a protagonist, and 2 would mean that an
    // ordinary hero leads as well.
    EXPECT_EQ(mainHeroes, 1);
}

TEST_F(SampleTables, TeamCostCoversTheSampleLineUpAndMateSlotsOpenInOrder) {
    auto store = YLStartManager::getInstance();
    auto costs = Module::YingLingNew::YLChuzhanManager::getInstance();
    // The sample player (level 12) can field the main team of the hero list.
    int32_t team = 0;
    // Adds the cost of each object marked d_chuzhan 1 across all answer files, so a hero listed as
    // fielded in two answers counts twice. Costs of 4, 5 and 6 make 15, which must not exceed the
    // limit for level 12.
    for (const runtime::Value& hero : answeredObjects())
        if (hero.get("d_chuzhan").toInt() == 1 && hero.get("b_mercCfgId").isNumeric())
            team += store->getMercInitCfgVo(hero.get("b_mercCfgId").toInt())->cost;
    // An empty team would cost 0 and satisfy the limit below without proving anything.
    EXPECT_GT(team, 0);
    EXPECT_LE(team, costs->get_cost_by_lv(12));
    for (int32_t level = 1; level <= 30; ++level) EXPECT_GT(costs->get_cost_by_lv(level), 0) << "level " << level;

    auto mates = Module::YingLingNew::YLMate::controller::YLMateCtrl::getInstance();
    // Starting from 0 forces the first slot to open at level 1 or later, and each next slot
    // strictly later than the one before. Levels 10, 20, 20 would fail at slot 3.
    int32_t previous = 0;
    for (int32_t slot = 1; slot <= 5; ++slot) {
        auto row = mates->getCfg(slot);
        ASSERT_TRUE(row) << "slot " << slot;
        EXPECT_GT(row->lv, previous) << "slot " << slot;
        previous = row->lv;
    }
}

}  // namespace
