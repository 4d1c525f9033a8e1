/*
 * Builds a hero world on disk and clears it away again. Row and table helpers turn literals into
 * XML text and serialized dictionaries, which are written below the temporary bundle folder before
 * a test body runs. Setup then puts a recorder on the bus, and the texts it gathers wait in one
 * list until a test takes them. Heroes go straight into the store singleton, with no server
 * message involved. Because the store, the account fields and the provided hooks are global,
 * teardown has to undo them for the next test.
 */
#include "tests/features/hero/support/HeroEnv.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLCompose/YLCPManager.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/manager/YLSeeOtherMgr.h"
#include "features/hero/Module/YingLingNew/ZhaoHuan/model/YLZhaoHuanManager.h"
#include "features/hero/Module/YingLingNew/Ziliao/model/YLZiLiaoManager.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGEvents.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/GameFolders.h"
#include "tests/support/Singletons.h"
#include "ui/Module/sysTips/tips/AwardTip3.h"

namespace herotest {

using common::Events::GameDispatcher;
using Module::YingLingNew::Start::controller::YLCommonEvent;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

// The extras are merged last, so an extra with the name of a standard field replaces it. Ayla's
// row gets the six standard fields plus zzId1 = 102 and zzLv = 30, eight in all.
Value definition(int32_t id, const std::string& name, int32_t star, int32_t mainId, int32_t cost, runtime::Map extra) {
    runtime::Map row{{"id", id}, {"name", name}, {"star", star}, {"mainId", mainId}, {"cost", cost}, {"initLv", 1}};
    for (auto& [key, value] : extra) row[key] = value;
    return Value::object(std::move(row));
}

// The key is the row's own value of that field, so it keeps its type: rows keyed by "id" are found
// under the number 101, not the text "101". Rows sharing a key would overwrite one another. The
// result is raw bytes in a string and may hold zeros, so pass it on as a std::string, not as a C
// string.
std::string amf3Table(const std::vector<Value>& rows, const char* key) {
    auto dict = std::make_shared<runtime::Dictionary>();
    for (const auto& row : rows) dict->set(row.get(key), row);
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, Value(dict));
    return bytes.toString();
}

namespace {

// {key:value,...} in key order, for the payload objects of hero events.
std::string render(const Value& v) {
    // Anything but a map uses its plain text form. For a map, the size test is true once something
    // follows the opening brace, which puts commas between entries: id 5 and lv 2 give
    // "{id:5,lv:2}", and an empty map gives "{}". A map nested inside another is not rendered this
    // way, since inner values go through toString.
    if (!v.isMap()) return v.toString();
    std::string text = "{";
    for (const auto& [key, value] : *v.getMap()) text += (text.size() > 1 ? "," : "") + key + ":" + value.toString();
    return text + "}";
}

// This one is a whole document with its own root, unlike the row lists below. Item 30 holds the
// families of the two protagonists and item 36 the id of HERO_STONE, so these values must change
// together with the definitions.
const char* const kSys = R"(<sys>
  <item id="30" value="[1001,1002]"/>
  <item id="36" value="[950]"/>
</sys>)";

// For id 3 killExp is ten times the level, so a sum in a test shows which levels went into it:
// levels 1 to 3 give 10 + 20 + 30 = 60. Id 4 has rows for levels 5 and 6 alone, which leaves its
// other levels without a row.
const char* const kExp = R"(
  <item id="3" lv="1" needExp="100" killExp="10"/>
  <item id="3" lv="2" needExp="100" killExp="20"/>
  <item id="3" lv="3" needExp="100" killExp="30"/>
  <item id="3" lv="4" needExp="100" killExp="40"/>
  <item id="3" lv="5" needExp="100" killExp="50"/>
  <item id="3" lv="6" needExp="100" killExp="60"/>
  <item id="3" lv="7" needExp="100" killExp="70"/>
  <item id="3" lv="8" needExp="100" killExp="80"/>
  <item id="3" lv="9" needExp="100" killExp="90"/>
  <item id="3" lv="10" needExp="100" killExp="100"/>
  <item id="3" lv="11" needExp="100" killExp="110"/>
  <item id="3" lv="12" needExp="100" killExp="120"/>
  <item id="4" lv="5" needExp="150" killExp="5"/>
  <item id="4" lv="6" needExp="100" killExp="6"/>
)";

// The id is the star. Stars 3 and 5 name STONE (801) as material, while star 4 has tpId 0 and num
// 2. Star 2 has equal limits of 8 and an lvGrap of 0, so it has no room to rise.
const char* const kTupo = R"(
  <item id="2" defaultLvLimit="8" lvLimit="8" lvGrap="0" num="1" tpId="0"/>
  <item id="3" defaultLvLimit="10" lvLimit="20" lvGrap="5" num="1" tpId="801"/>
  <item id="4" defaultLvLimit="10" lvLimit="30" lvGrap="5" num="2" tpId="0"/>
  <item id="5" defaultLvLimit="10" lvLimit="30" lvGrap="5" num="1" tpId="801"/>
)";

// Bond A at stars 3, 5 and 4 (the star-5 row lists its members the other way
// round), B with the same member sum as A, C naming the other protagonist.
const char* const kCombo = R"(
  <item id="1" name="A" id1="5" id2="0" id3="7" id4="0" id5="0" star="3" type="att" value="10"/>
  <item id="2" name="A" id1="7" id2="5" star="5" type="att" value="30"/>
  <item id="3" name="A" id1="5" id2="7" star="4" type="att" value="20"/>
  <item id="4" name="B" id1="5" id2="3" id3="4" star="3" type="def" value="5"/>
  <item id="5" name="C" id1="5" id2="1002" star="3" type="hp" value="7"/>
)";

// Each row names its price in a different attribute. Row 2 leaves freeStartTime out and row 3 has
// it as 0, so both the absent and the zero case are there.
const char* const kZh = R"(
  <item id="1" gold="1000" freeStartTime="300" times="1" des="gold"/>
  <item id="2" zuanshi="200" des="diamond"/>
  <item id="3" shuijing="50" freeStartTime="0" des="crystal"/>
)";

// Only AYLA (101) has a row here; the other definitions have none.
const char* const kSkill = R"(
  <item id="101" openLv1="1" skillId1="5001" openLv2="10" skillId2="5002" skillLead="7001" skillAoyi="8001"/>
)";

// The pair 101 and 102 is AYLA and AYLA_II, the same change that zzId1 in Ayla's definition
// describes. Keep the two in step.
const char* const kZhuanzhi = R"(
  <item id="1" star="3" state="0" gvocation1="101" gvocation2="102"/>
)";

}  // namespace

void writeHeroTables(testsupport::TempDir& bundle) {
    // The row lists have no root of their own, so it is added here. Empty rows still give a
    // well-formed document with no items.
    auto writeXml = [&bundle](const std::string& file, const std::string& rows) {
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
    };
    // Written directly because kSys already has a root; the helper would nest it in a second one.
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", kSys);
    writeXml("sys_open.xml", "");
    writeXml("main_role_index.xml", "");
    writeXml(YLStartManager::EXP_FILE, kExp);
    writeXml(YLStartManager::TUPO_FILE, kTupo);
    writeXml(YLStartManager::COMBO_FILE, kCombo);
    writeXml(YLStartManager::ZH_FILE, kZh);
    writeXml(YLStartManager::SKILL_FILE, kSkill);
    writeXml(YLStartManager::ZHUANZHI_FILE, kZhuanzhi);
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH;
    // Three heroes share family 5 so that family lookups meet several stars and a vocation change.
    // PRICEY and COSTLY cost 500 and 501, one on either side of a limit. Brann and Eldra alone
    // have a rank field; in the other rows it is absent, not 0.
    bundle.write(
        bin + YLStartManager::INIT_FILE,
        amf3Table({definition(AYLA, "Ayla", 3, 5, 10, {{"zzId1", AYLA_II}, {"zzLv", 30}}),
                   definition(AYLA_II, "Ayla II", 3, 5, 10), definition(AYLA_STAR5, "Ayla V", 5, 5, 12),
                   definition(BRANN, "Brann 主角", 3, 7, 8, {{"rank", 2}}), definition(CORIN, "Corin", 2, 3, 6),
                   definition(DESSA, "Dessa", 4, 4, 9), definition(STONE, "Stone", 0, 80, 1),
                   definition(HERO_ONE, "主角之剑", 4, 1001, 5), definition(HERO_TWO, "主角", 4, 1002, 5),
                   definition(RELIC, "Relic", 21, 81, 1), definition(HERO_STONE, "Hero stone", 1, 95, 1),
                   definition(ELDRA, "Eldra", 4, 6, 7, {{"rank", 1}}), definition(FEED, "Feed", 1, 100, 1),
                   definition(PRICEY, "Pricey", 5, 301, 500), definition(COSTLY, "Costly", 5, 302, 501)},
                  "id"));
    // Keyed by mercId, not id. Brann's row has a zero base, a negative factor and no defence or
    // life fields, and the remaining heroes have no row at all.
    bundle.write(bin + YLStartManager::ATT_FILE,
                 amf3Table({Value::object({{"mercId", AYLA},
                                           {"attValue", 100},
                                           {"attFactor", 2.5},
                                           {"defValue", 50},
                                           {"defFactor", 1.5},
                                           {"hpValue", 1000},
                                           {"hpFactor", 10.25}}),
                            Value::object({{"mercId", BRANN}, {"attValue", 0}, {"attFactor", -2.5}})},
                           "mercId"));
}

// The folders come first, then the account and tables, and the recorder last, so nothing the
// earlier steps might send lands in the record.
void HeroEnv::SetUp() {
    testsupport::enterGameFolders(bundle, user);
    Config::AccountInfo::nickName = "Ann";
    Config::AccountInfo::creat_cfg = HERO_ONE;
    writeHeroTables(bundle);

    // Events of other types pass unrecorded; a test that wants one must add it here.
    const char* recorded[] = {YLCommonEvent::MERC_INFO_CHANGE,
                              YLCommonEvent::MERC_EXINFO_CHANGE,
                              YLCommonEvent::MERC_POINT_CHANGE,
                              YLCommonEvent::MERC_LV_CHANGE,
                              YLCommonEvent::MERC_XISHENG_CLEAR,
                              YLCommonEvent::MERC_SHOW_TP_EFFECT,
                              YLCommonEvent::MERC_TUPO_CLEAR_ALL,
                              YLCommonEvent::MERC_STUFF_CP_SUCCESS,
                              common::Events::MGEvents::EVENT_FLAG_UPDATE};
    for (const char* type : recorded)
        mSubs += GameDispatcher::addNotify(
            type, runtime::Listener([this](common::Events::ParamEvent* e) {
                // A null payload leaves the bare type; otherwise a space and the rendered payload
                // follow it.
                mEvents.push_back(e->param.isNull() ? e->type() : e->type() + " " + render(e->param));
            }));
}

// The listeners hold a bare pointer to this fixture, so they go first. Events sent while the
// singletons end then reach no recorder.
void HeroEnv::TearDown() {
    mSubs.clear();
    // The store and its heroes live in singletons that outlast the fixture object; without this
    // the next test would find this one's heroes.
    velmora::testing::endAllSingletons();
    ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerLevelUpAsks>::withdraw();
    ::common::Seams::Seam<Module::YingLingNew::Start::model::YLStartManagerGuildAsks>::withdraw();
    Module::sysTips::tips::AwardTip3::resetInstance();
    // These are static fields, put back to empty and 0, not to whatever they held before SetUp.
    Config::AccountInfo::nickName.clear();
    Config::AccountInfo::creat_cfg = 0;
    testsupport::leaveGameFolders();
}

// Uses the same path and root as writeHeroTables, so a file of the same name is replaced whole:
// rows to be kept must be given again.
void HeroEnv::writeXml(const std::string& file, const std::string& rows) {
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + file, "<root>" + rows + "</root>");
}

// Fields not given keep the defaults of MercBaseInfo. A second call with the same id replaces the
// first hero, and the returned pointer is shared with the store, so later changes through it show
// up there. The definition id is not checked against the tables, and no event is sent from here.
std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> HeroEnv::own(Socket::MercId id, int32_t cfgId,
                                                                                  int32_t lv, int32_t chuZhan,
                                                                                  int32_t pos) {
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = id;
    merc->mercCfgId = cfgId;
    merc->mercLv = lv;
    merc->isChuZhan = chuZhan;
    merc->pos = pos;
    store().baseMercDic()[id] = merc;
    return merc;
}

// The reference belongs to the singleton, so don't keep it past TearDown.
YLStartManager& HeroEnv::store() { return *YLStartManager::getInstance(); }

// The exchange hands the list over and leaves an empty one, so two calls in a row give the events
// and then nothing.
std::vector<std::string> HeroEnv::takeEvents() { return std::exchange(mEvents, {}); }

}  // namespace herotest
