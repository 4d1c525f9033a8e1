/*
 * Holds the table that maps content types to their tabs, default tab and title setting, and
 * answers lookups on it. The table is built on first use; getTypeArr then finds the row by the
 * type's event name and, for five types, refills the tab list from the arena, invitation or
 * activity state of the moment. Tabs registered at run time are stored apart, so that a refill can
 * put them back. All of this is static state, cleared together by resetTable. Callers get pointers
 * into it, not copies, so a lookup can change a list that another caller holds.
 */
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicActivityAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicArenaAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace GameBase::Main::view::map {

using event::ShowContentEvent;
using WindowMgr::model::PopKey;

namespace {

struct TabSpec {
    int32_t key;
    std::string name;
};

// An unreadable text table leaves the number in the title rather than failing the table.
std::string text(int32_t number) { return Config::LanguageConfig::textOrNumber(number); }

// Gives every tab a fresh TabInfo instead of taking one from getKeyObject, so a key that stands in
// several rows, such as BOSSTEST_MAIN_PANEL, has a separate record, title and selection in each.
// The type number is derived from the event name, so the two can't drift apart.
ContentPopDic::Row row(const std::string& name, int32_t defaultKey, std::vector<TabSpec> tabs) {
    ContentPopDic::Row r;
    r.name = name;
    r.type = ShowContentEvent::getType(name);
    r.entry.defaultKey = defaultKey;
    r.entry.titleImage = 1;
    for (auto& t : tabs) r.entry.tabs.push_back(std::make_shared<TabInfo>(t.key, std::move(t.name)));
    return r;
}

// Row order matters: rowOf and getTypeByKey both stop at the first match. UI_WELFARE_CZ stands in
// the YLZH row and again in the later WELFARE_CZ row, so a search by key ends at YLZH. Titles are
// read while this runs and are not read again for rows that aren't refilled. For the types that
// setTypeArrDynamic refills, the tabs listed here last only until the first getTypeArr.
std::vector<ContentPopDic::Row> buildTable() {
    return {
        row(ShowContentEvent::EVENT_SHOW_CONTENT_TEST, 1,
            {{PopKey::UI_TEST, text(1001)}, {PopKey::UI_TEST_2, text(1002)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_MAIN, 35, {{PopKey::UI_MAIN_PAGE, text(1030)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_COPY, 2000,
            {{PopKey::COPY_CHAPTER, text(1014)},
             {PopKey::BOSSTEST_MAIN_PANEL, text(1015)},
             {PopKey::BOSSATTACK_VIEW, text(1016)},
             {PopKey::AIR_BOSS, text(1017)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_PVP, 1900,
            {{PopKey::PVP_ROBMAIN, text(1010)},
             {PopKey::PVP_ATKREPORT, text(1011)},
             {PopKey::PVP_DEFREPORT, text(1012)},
             {PopKey::PVP_WEEKAWARD, text(1013)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_CHAT, 102,
            {{PopKey::UI_CHAT_WORLD, text(1026)},
             {PopKey::CHAT_PANEL, text(1027)},
             {PopKey::CHAT_HELP, text(1028)},
             {PopKey::FRIEND_MAIN_PANEL, text(1004)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YLZH, 9,
            {{PopKey::YINGLING_ZHAOHUAN, text(1034)},
             {PopKey::YINGLING_ZHAOHUAN_FREE, text(1035)},
             {PopKey::UI_WELFARE_CZ, text(1036)},
             {PopKey::UI_MARKET, "礼包"}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_MAIN, 45,
            {{PopKey::UI_RAIDERS_MAIN2, text(1069)},
             {PopKey::ACTIVE_REWARD, text(1097)},
             {PopKey::UI_WELFARE_FL, text(1050)},
             {PopKey::UI_WELFARE_HD, text(1051)},
             {PopKey::ACHIEVEMENT_MAIN_PANEL, text(1062)},
             {PopKey::INVITE_MY, text(1052)},
             {PopKey::INVITE_OTHER, text(1053)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YLXZ, 34, {{PopKey::YINGLING_SELECT, text(1033)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_EQUIP, 36,
            {{PopKey::UI_EQUIP, text(1039)},
             {PopKey::UI_TREASURE_STRONG, text(1622)},
             {PopKey::UI_TREASURE_WASH, text(1642)},
             {PopKey::UI_TREASURE_COMPOSE, text(1664)},
             {PopKey::UI_EQUIP_COMPOSE, text(1040)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YINGLING, 10,
            {{PopKey::YINGLING_SHENGJI, text(1043)},
             {PopKey::YINGLING_CP, text(1044)},
             {PopKey::YINGLING_TUPO, text(1045)},
             {PopKey::YINGLING_DELIVER, "传递属性"},
             {PopKey::YINGLING_ZHUANZHI, "转职"}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_TRADE, 48,
            {{PopKey::UI_TRADE_BUY, text(1031)}, {PopKey::UI_TRADE_SELL, text(1032)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_MJ, 38, {{PopKey::UI_WELFARE_MJ, text(1054)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_QF, 39, {{PopKey::UI_WELFARE_QF, text(1055)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_ZF, 40, {{PopKey::UI_WELFARE_ZF, text(1056)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_DH, 41, {{PopKey::UI_WELFARE_DH, text(1057)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_SW, 42, {{PopKey::UI_WELFARE_SW, text(1058)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_DA, 43, {{PopKey::UI_WELFARE_DA, text(1059)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_JL, 44, {{PopKey::UI_WELFARE_JL, text(1060)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_HD, 45, {{PopKey::UI_WELFARE_HD, text(1063)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_CZ, 46, {{PopKey::UI_WELFARE_CZ, text(1064)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_CHENGJIU, 300, {{PopKey::ACHIEVEMENT_MAIN_PANEL, text(1062)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_SJ, -1,
            {{PopKey::UI_TEST, text(1065)}, {PopKey::UI_WELFARE_SJ, text(1066)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_ZH_RESULT, 303, {{PopKey::YINGLING_ZH_RESULT, text(1038)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YL_CAILIAO, 51,
            {{PopKey::YINGLING_DECOMPOSE, text(1046)},
             {PopKey::YINGLING_CHIP, text(1047)},
             {PopKey::YINGLING_STUFF, text(1048)},
             {PopKey::YINGLING_EQUIP, text(1049)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_MAIL, 8, {{PopKey::MAIL, text(1067)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_SETTING, 86,
            {{PopKey::UI_RAIDERS_MAIN, text(1068)},
             {PopKey::UI_RAIDERS_MAIN2, text(1069)},
             {PopKey::SYSSETTING, text(1071)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WELFARE_TL, 62, {{PopKey::UI_WELFARE_TL, text(1061)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_RANK, 90,
            {{PopKey::UI_RANK_FP, text(1076)},
             {PopKey::UI_RANK_PERSON, text(1077)},
             {PopKey::UI_RANK_YL, text(1078)},
             {PopKey::UI_RANK_GUILD, text(1079)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GEM_COPY, 137,
            {{PopKey::UI_CAVE_ENTER, "藏宝洞"},
             {PopKey::YLD_COPY, text(1684)},
             {PopKey::HZ_COPY, text(1080)},
             {PopKey::GEM_COPY, text(1081)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_SKILL, 84,
            {{PopKey::UI_SKILL_AOYI, text(1082)},
             {PopKey::UI_SKILL_LEAD, text(1083)},
             {PopKey::UI_SKILL_TALENT, text(1272)},
             {PopKey::VOCATION_AWAKE, text(1861)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_RAIDERS_INFO, 87, {{PopKey::UI_RAIDERS_INFO, text(1072)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_RAIDERS_MER, 88, {{PopKey::UI_RAIDERS_MER, text(1075)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_EMBLEM, 91,
            {{PopKey::UI_EMBLEM, text(1084)},
             {PopKey::UI_EMBLEM_STRONG, text(1085)},
             {PopKey::UI_EMBLEM_ADVANCE, text(1086)},
             {PopKey::UI_EMBLEM_UPSTAR, text(1087)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_RAIDERS_BUFF, 96, {{PopKey::UI_RAIDERS_BUFF, text(1073)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_RAIDERS_BATTLE, 97, {{PopKey::UI_RAIDERS_BATTLE, text(1074)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_HAPPY_CHARGE, 99,
            {{PopKey::UI_RUNNING_CHARGE, text(1089)},
             {PopKey::UI_RUNNING_CONSUMPTION, text(1090)},
             {PopKey::DIAMOND_RECHARGE, text(1816)},
             {PopKey::DIAMOND_CONSUME, text(1817)},
             {PopKey::DIAMOND_LIANJIN_CONSUME, text(1818)},
             {PopKey::DIAMOND_DREAM, text(1819)},
             {PopKey::DIAMOND_SHOP, text(1820)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_HZ_JIFEN, 77, {{PopKey::HZ_COPY_JIFEN, text(1094)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GUILD_BATTLE_ENTER, 103,
            {{PopKey::UI_GUILD_BATTLE_ENTER, text(1095)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GUILD_BATTLE_MAIN, 104,
            {{PopKey::UI_GUILD_BATTLE_MAIN, text(1096)}, {PopKey::UI_GUILD_BATTLE_CHANGE, text(1192)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_HAPPY_CHARGE_ONLY, 99, {{PopKey::UI_RUNNING_CHARGE, text(1091)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_HAPPY_COMSUME_ONLY, 100,
            {{PopKey::UI_RUNNING_CONSUMPTION, text(1092)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_HAPPY_DOUBLE_CHARGE, 98, {{PopKey::UI_DOUBLE_CHARGE, text(1093)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YINGLING_MATE, 106, {{PopKey::YINGLING_MATE, text(1098)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_ACTIVE_REWARD, 320, {{PopKey::ACTIVE_REWARD, text(1097)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_FAIRY_GET, 107,
            {{PopKey::UI_FAIRY_GET, text(1088)},
             {PopKey::UI_FAIRY_WEAR, text(1190)},
             {PopKey::UI_FAIRY_UPLV, text(1191)},
             {PopKey::UI_FAIRY_CHANGE, text(1192)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_CHONG_BANG, 330,
            {{PopKey::CHONG_BANG_LV, text(1193)},
             {PopKey::CHONG_BANG_FIGHT_POINT, text(1194)},
             {PopKey::CHONG_BANG_ROB, text(1293)},
             {PopKey::CHONG_BANG_COPY, text(1195)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YINGLING_OTHER_MATE, 112, {{PopKey::YINGLING_OTHER_MATE, text(1201)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_LIANJI, 78, {{PopKey::LIANJI, text(1200)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_APPSTORE, 179, {{PopKey::APPSTORE, text(1228)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_WEIXIN, 66, {{PopKey::INVITE_MY, text(1229)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_INVEST_PLAN, 321,
            {{PopKey::INVEST_PLAN, text(1226)}, {PopKey::INVEST_REWARD, text(1227)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_SKILL_TALENT_PREVIEW, 115,
            {{PopKey::UI_SKILL_TALENT_PREVIEW, text(1271)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_SM_SHOP, 323, {{PopKey::SM_SHOP, "神秘商店"}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_YL_CALL_ACTIVITY, 350,
            {{PopKey::YL_CALL_ACTIVITY_LIST, "召唤活动"},
             {PopKey::YL_CALL_ACTIVITY_PURPLE_CARD_RANK, "紫卡排行"},
             {PopKey::YL_CALL_ACTIVITY_TIMES_RANK, "次数排行"},
             {PopKey::YL_CALL_ACTIVITY_STAR_NUMS_RANK, "星数排行"}}),
        row(ShowContentEvent::EVENT_SHOW_FAIRY_PREVIEW, 116, {{PopKey::UI_FAIRY_PREVIEW, "精灵预览"}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_ZH_CHANGE, 307, {{PopKey::YINGLING_ZH_CHANGE, text(1192)}}),
        row(ShowContentEvent::EVENT_SHOW_TUJIAN_TEAM, 301, {{PopKey::ACHIEVEMENT_TUJIAN, text(1617)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GEM, 68,
            {{PopKey::UI_GEM, text(1041)}, {PopKey::UI_GEM_CP, text(1042)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GEM_COPY_ENEMY, 76,
            {{PopKey::YLD_COPY_ENEMY, text(1684)}, {PopKey::HZ_COPY, text(1080)}, {PopKey::GEM_COPY, text(1081)}}),
        row(ShowContentEvent::EVENT_SHOW_YL_EXCHANGE, 356,
            {{PopKey::YL_EXCHANGE, text(1707)}, {PopKey::YINGLING_ADVANCE, "英灵进阶"}}),
        row(ShowContentEvent::EVENT_SHOW_TUJIAN_3, 357, {{PopKey::TUJIAN_3, "奇缘图鉴"}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_DAILY_ACTIVITY, 362, {{PopKey::DAILY_ACTIVITY, text(1720)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GUILD_BOSS, 1120, {{PopKey::GUILD_BOSS, text(1833)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_RECHARGE, 131, {{PopKey::DIAMOND_RECHARGE_RANK, text(1828)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_CONSUME, 132, {{PopKey::DIAMOND_CONSUME_RANK, text(1829)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_LIANGJIN_CONSUME, 133,
            {{PopKey::DIAMOND_LIANJIN_CONSUME_RANK, text(1830)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_DREAM, 134, {{PopKey::DIAMOND_DREAM_RANK, text(1831)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_DIAMOND_SHOP, 135, {{PopKey::DIAMOND_SHOP_RANK, text(1832)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_VOCATION_AWAKE_PREVIEW, 264,
            {{PopKey::VOCATION_AWAKE_PREVIEW, text(1862)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_SOCIAL, 1100,
            {{PopKey::GUILD, text(1003)},
             {PopKey::RANK, text(1006)},
             {PopKey::GUILD_BUILD, text(1785)},
             {PopKey::GUILD_SHOP, text(1786)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GUILD_CREATE, 1117, {{PopKey::GUILD_CREATE, text(1007)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GUILD_CKYB, 1114, {{PopKey::GUILD_CKYB, text(1008)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_GUILD_PCYB, 1115, {{PopKey::GUILD_PCYB, text(1009)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_COPY_FLAG, 2001,
            {{PopKey::COPY_FLAG, text(1018)},
             {PopKey::BOSSTEST_MAIN_PANEL, text(1019)},
             {PopKey::BOSSATTACK_VIEW, text(1020)},
             {PopKey::AIR_BOSS, text(1021)}}),
        row(ShowContentEvent::EVENT_SHOW_CONTENT_COPY_INfO, 2002,
            {{PopKey::COPY_INFO, text(1022)},
             {PopKey::BOSSTEST_MAIN_PANEL, text(1023)},
             {PopKey::BOSSATTACK_VIEW, text(1024)},
             {PopKey::AIR_BOSS, text(1025)}}),
    };
}

std::optional<std::vector<ContentPopDic::Row>>& table() {
    static std::optional<std::vector<ContentPopDic::Row>> rows;
    return rows;
}

// One record per key for the refilled lists. Since the same object comes back after every refill,
// its selection and count survive, and a cell still holding it sees the current record.
std::map<int32_t, std::shared_ptr<TabInfo>>& key2infoDic() {
    static std::map<int32_t, std::shared_ptr<TabInfo>> records;
    return records;
}

// Any doubt counts as closed: no entry object, or a runtime::Error while reading it, gives false,
// so the welfare page opens without the invitation tabs instead of failing.
bool invitationsOpen() {
    try {
        auto entry = GameMain::Model::EntryMgr::getInstance();
        return entry && entry->isOpenInvite();
    } catch (const runtime::Error& e) {
        runtime::trace(std::string("ContentPopDic: invitation switch unreadable: ") + e.what());
        return false;
    }
}

ContentPopDicArenaAsks& arena() { return common::Seams::Seam<ContentPopDicArenaAsks>::ask(); }
ContentPopDicActivityAsks& activities() { return common::Seams::Seam<ContentPopDicActivityAsks>::ask(); }

// A tab a feature registered, with the place it asked for.
struct RegisteredTab {
    // Kept as asked for, -1 included, and applied again to each refilled list, whose length may
    // differ from that at registration.
    int32_t index;
    std::shared_ptr<TabInfo> record;
};

// Run-time lists are rebuilt at every lookup: the registered tabs are kept
// here and put back after each rebuild, so they last until removed. Every
// type's are kept, so the rebuilt types are listed once, in setTypeArrDynamic.
std::map<int32_t, std::vector<RegisteredTab>>& registeredTabs() {
    static std::map<int32_t, std::vector<RegisteredTab>> tabs;
    return tabs;
}

// At `index`, or at the end when it is -1 or past the end.
void insertTab(TabInfos& tabs, int32_t index, std::shared_ptr<TabInfo> record) {
    // With three tabs, index 1 puts the new tab second, 3 puts it last, and 5 or any negative
    // index also ends up last. The bounds test is needed because begin() + index past the end is
    // undefined behaviour.
    auto at = index < 0 || static_cast<size_t>(index) > tabs.size() ? tabs.end() : tabs.begin() + index;
    tabs.insert(at, std::move(record));
}

// Empties the row's list in place and appends the shared record of every key
// whose condition holds.
template <class Fn>
void rebuild(ContentEntry* row, Fn&& each) {
    // Clearing drops only this list's hold on the records; those from getKeyObject live on in
    // key2infoDic. Registered tabs leave the list here too, which is why setTypeArrDynamic adds
    // them again afterwards. Iterators into the list don't survive this.
    row->tabs.clear();
    each([row](int32_t key, int32_t textNumber) {
        row->tabs.push_back(ContentPopDic::getKeyObject(key, text(textNumber)));
    });
}

}  // namespace

std::vector<ContentPopDic::Row>& ContentPopDic::KEY_MAP_DIC() {
    auto& rows = table();
    // If buildTable throws, the optional stays empty and the next call builds again.
    if (!rows) rows = buildTable();
    return *rows;
}

// Pointers from rowOf and getTypeArr dangle after this, and features must register their tabs
// again. Records that cells still hold stay alive through their shared pointers, but later lookups
// work on new ones, so such cells no longer follow the table.
void ContentPopDic::resetTable() {
    table().reset();
    key2infoDic().clear();
    registeredTabs().clear();
}

ContentPopDic::Row* ContentPopDic::rowOf(int32_t type) {
    // The type is matched through its event name and not through Row::type, so
    // PopKey::contentEvent decides which row serves a type. The pointer returned aims into the
    // table's vector and holds until the table is reset or resized.
    const std::string name = PopKey::contentEvent(type);
    auto& rows = KEY_MAP_DIC();
    auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
    return at == rows.end() ? nullptr : &*at;
}

ContentEntry* ContentPopDic::getTypeArr(int32_t type, int32_t key) {
    Row* r = rowOf(type);
    ContentEntry* entry = r ? &r->entry : nullptr;
    // The refill comes before the selection, so the key is looked for in the list as it will be
    // returned. A null entry may be passed on: the functions that fill the list check for it.
    setTypeArrDynamic(entry, type);
    // A key of -1 leaves the selection alone, for callers that only inspect the list. Any other
    // key clears the old flags on the way: in a row with keys 5, 6 and 7, asking for 6 selects
    // just the second tab, and asking for 8 selects none.
    if (entry && key != -1) {
        for (auto& tab : entry->tabs) {
            tab->isSelected = false;
            if (tab->key == key) tab->isSelected = true;
        }
    }
    return entry;
}

std::shared_ptr<TabInfo> ContentPopDic::getKeyObject(int32_t key, const std::string& name) {
    auto& records = key2infoDic();
    auto at = records.find(key);
    if (at != records.end()) {
        // The latest title wins for everyone who holds the record; selection and count are left as
        // they are.
        at->second->name = name;
        return at->second;
    }
    auto record = std::make_shared<TabInfo>(key, name);
    records.emplace(key, record);
    return record;
}

void ContentPopDic::setTypeArrDynamic(ContentEntry* row, int32_t type) {
    switch (type) {
        case ContentType::TYPE_3: setTypeArr_Arena(row); break;
        case ContentType::TYPE_6: setTypeArr_WelfareMain(row); break;
        case ContentType::TYPE_HAPPY_CHARGE: setTypeArr_diamondRankActivity(row); break;
        case ContentType::TYPE_CHONG_BANG: setTypeArr_chongBangActivity(row); break;
        case ContentType::TYPE_YINGLING_CALL_ACTIVITY: setTypeArr_YLCallActivity(row); break;
        // Other types keep their list between lookups, registered tabs included, so there is
        // nothing to put back.
        default: return;
    }
    if (!row) return;
    auto kept = registeredTabs().find(type);
    if (kept == registeredTabs().end()) return;
    // Put back in the order of registration, each at its own index in the list as it has grown so
    // far. Tabs A and then B, both registered with index 0, end up as B, A, just as they did when
    // first registered.
    for (const auto& tab : kept->second) {
        const int32_t key = tab.record->key;
        const bool built =
            std::any_of(row->tabs.begin(), row->tabs.end(), [key](const auto& t) { return t->key == key; });
        // A key registered while its condition was closed may since have been built in; the built
        // record then takes precedence and the key doesn't show twice. CHONG_BANG_LD, registered
        // while activity 75 was closed, is skipped once that activity opens.
        if (!built) insertTab(row->tabs, tab.index, tab.record);
    }
}

// Before the arena has started the page has three tabs: PVP_ROBMAIN, PVP_DEFREPORT and
// PVP_WEEKAWARD. After the start it has six, or seven when hasCompetency adds PVP_BEYOND_SERVER.
// The order of the add calls is the order of the tabs, so PVP_WEEKAWARD has to stand between the
// two started blocks. The row's default key stays as the table set it.
void ContentPopDic::setTypeArr_Arena(ContentEntry* row) {
    if (!row) return;
    rebuild(row, [](auto add) {
        const bool started = arena().isStartArena();
        add(PopKey::PVP_ROBMAIN, 1010);
        add(PopKey::PVP_DEFREPORT, 1012);
        if (started) {
            if (arena().hasCompetency()) add(PopKey::PVP_BEYOND_SERVER, 1770);
            add(PopKey::PVP_RANK_PERSON, 1541);
            add(PopKey::PVP_RANK_SERVER, 1790);
        }
        add(PopKey::PVP_WEEKAWARD, 1013);
        if (started) add(PopKey::PVP_EXCHANGE, 1057);
    });
}

// Five tabs are fixed; the two invitation tabs come as a pair or not at all, since the switch is
// read once per refill. When it is closed, the refill also drops the pair that the built table put
// in the row.
void ContentPopDic::setTypeArr_WelfareMain(ContentEntry* row) {
    if (!row) return;
    rebuild(row, [](auto add) {
        add(PopKey::UI_RAIDERS_MAIN2, 1069);
        add(PopKey::ACTIVE_REWARD, 1097);
        add(PopKey::UI_WELFARE_FL, 1050);
        add(PopKey::UI_WELFARE_HD, 1051);
        add(PopKey::ACHIEVEMENT_MAIN_PANEL, 1062);
        if (invitationsOpen()) {
            add(PopKey::INVITE_MY, 1052);
            add(PopKey::INVITE_OTHER, 1053);
        }
    });
}

void ContentPopDic::setTypeArr_diamondRankActivity(ContentEntry* row) {
    if (!row) return;
    struct Tab {
        int32_t key, text, activity;
    };
    // Key, title number and the activity that must have begun for the tab to show. The order here
    // is the order of the tabs.
    static constexpr Tab kTabs[] = {{PopKey::UI_RUNNING_CHARGE, 1089, 33},
                                    {PopKey::UI_RUNNING_CONSUMPTION, 1090, 34},
                                    {PopKey::DIAMOND_RECHARGE, 1816, 86},
                                    {PopKey::DIAMOND_CONSUME, 1817, 87},
                                    {PopKey::DIAMOND_LIANJIN_CONSUME, 1818, 88},
                                    {PopKey::DIAMOND_DREAM, 1819, 89},
                                    {PopKey::DIAMOND_SHOP, 1820, 90}};
    // Through a reference: GCC 12 takes a static table read only in a generic
    // lambda for unused.
    rebuild(row, [&tabs = kTabs](auto add) {
        for (const auto& t : tabs)
            if (activities().activityIsBegin(t.activity)) add(t.key, t.text);
    });
    // The default follows the open tabs: with only activities 87 and 90 begun the list is
    // DIAMOND_CONSUME, DIAMOND_SHOP and the default is DIAMOND_CONSUME. With none begun it is 0.
    // Registered tabs are added after this, so they don't count towards the default, even when put
    // first.
    row->defaultKey = row->tabs.empty() ? 0 : row->tabs.front()->key;
}

void ContentPopDic::setTypeArr_chongBangActivity(ContentEntry* row) {
    if (!row) return;
    struct Tab {
        int32_t key, text, activity;
    };
    // The first four tabs share activity 43, so they appear and vanish together; the other four
    // each depend on one of their own. With 43 closed and only 75 and 77 open, the list is
    // CHONG_BANG_LD, CHONG_BANG_GH.
    static constexpr Tab kTabs[] = {{PopKey::CHONG_BANG_LV, 1193, 43},  {PopKey::CHONG_BANG_FIGHT_POINT, 1194, 43},
                                    {PopKey::CHONG_BANG_ROB, 1293, 43}, {PopKey::CHONG_BANG_COPY, 1195, 43},
                                    {PopKey::CHONG_BANG_LD, 1713, 75},  {PopKey::CHONG_BANG_YL, 1714, 76},
                                    {PopKey::CHONG_BANG_ZL, 1715, 74},  {PopKey::CHONG_BANG_GH, 1716, 77}};
    // Through a reference: GCC 12 takes a static table read only in a generic
    // lambda for unused.
    rebuild(row, [&tabs = kTabs](auto add) {
        for (const auto& t : tabs)
            if (activities().isActivityOpenById(t.activity)) add(t.key, t.text);
    });
    // Taken from the fresh list because none of these tabs is sure to be open; 0 stands for an
    // empty list.
    row->defaultKey = row->tabs.empty() ? 0 : row->tabs.front()->key;
}

void ContentPopDic::setTypeArr_YLCallActivity(ContentEntry* row) {
    if (!row) return;
    // The first tab needs no activity, so the refilled page is never empty and keeps the table's
    // default key. Each ranking tab has its own condition: with only 49 begun, the page shows
    // YL_CALL_ACTIVITY_LIST and YL_CALL_ACTIVITY_TIMES_RANK.
    rebuild(row, [](auto add) {
        add(PopKey::YL_CALL_ACTIVITY_LIST, 1495);
        if (activities().activityIsBegin(48)) add(PopKey::YL_CALL_ACTIVITY_PURPLE_CARD_RANK, 1700);
        if (activities().activityIsBegin(49)) add(PopKey::YL_CALL_ACTIVITY_TIMES_RANK, 1701);
        if (activities().activityIsBegin(50)) add(PopKey::YL_CALL_ACTIVITY_STAR_NUMS_RANK, 1702);
    });
}

bool ContentPopDic::isContentKey(int32_t key, int32_t type) {
    // Passing -1 leaves the selection alone, but a refilled type is still brought up to date, so
    // the answer holds for the present moment: unless a feature registered it, PVP_EXCHANGE
    // belongs to the arena type only once the arena has started.
    ContentEntry* entry = getTypeArr(type, -1);
    if (!entry) return false;
    return std::any_of(entry->tabs.begin(), entry->tabs.end(), [key](const auto& tab) { return tab->key == key; });
}

// Scans the rows as they stand, without a refill, so for the refilled types it sees the list of
// the last lookup, or the built one before any. 0 means no row has the key.
int32_t ContentPopDic::getTypeByKey(int32_t key) {
    for (const Row& r : KEY_MAP_DIC())
        for (const auto& tab : r.entry.tabs)
            if (tab->key == key) return r.type;
    return 0;
}

void ContentPopDic::registerTabToType(int32_t key, const std::string& name, int32_t type, int32_t index) {
    // The first registration of a key wins; a second one neither moves nor renames the tab.
    if (isContentKey(key, type)) return;
    ContentEntry* entry = getTypeArr(type, -1);
    if (!entry) return;
    // A record of its own, not the shared one from getKeyObject. The same object goes into the
    // list and into the kept store, so its selection and count carry over when a refill puts it
    // back.
    auto record = std::make_shared<TabInfo>(key, name);
    insertTab(entry->tabs, index, record);
    registeredTabs()[type].push_back({index, std::move(record)});
}

void ContentPopDic::unRegisterTabKey(int32_t key, int32_t type) {
    ContentEntry* entry = getTypeArr(type, -1);
    if (!entry) return;
    auto& tabs = entry->tabs;
    auto at = std::find_if(tabs.begin(), tabs.end(), [key](const auto& tab) { return tab->key == key; });
    // Tabs from the built table can be removed this way as well: in a row that isn't refilled they
    // stay away until resetTable, in a refilled one they return with the next lookup if their
    // condition holds.
    if (at != tabs.end()) tabs.erase(at);
    // The kept entry has to go too: with the tab erased from the list alone, the next refill would
    // bring it back.
    auto kept = registeredTabs().find(type);
    if (kept == registeredTabs().end()) return;
    auto& list = kept->second;
    auto mine = std::find_if(list.begin(), list.end(), [key](const auto& tab) { return tab.record->key == key; });
    if (mine != list.end()) list.erase(mine);
}

}  // namespace GameBase::Main::view::map
