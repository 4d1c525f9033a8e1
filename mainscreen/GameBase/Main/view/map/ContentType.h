/*
 * Gives fixed numbers to the kinds of content that the content area can show. ContentPopDic finds
 * its rows by these numbers: getTypeArr() takes one, and getTypeByKey() gives one back for a page
 * key. The named types fill 1 to 70 without gaps or repeats, with the test type apart at -100.
 * Zero must stay free, since getTypeByKey() answers 0 when no type holds the key.
 */
#pragma once
// Content type numbers: what the content area shows is the type's row of the
// tab table. The social, guild and dungeon types have no name here; they
// exist only as event names.
#include <cstdint>

namespace GameBase::Main::view::map {

// Types and page keys are both plain int32_t, so the compiler does not catch a swap, and the order
// differs between calls: getTypeArr() takes the type first, isContentKey() the key first. The
// constexpr members can serve as case labels; TYPE_SKILL_PREVIEW is an ordinary variable and
// cannot.
class ContentType {
public:
    // Negative, so it cannot meet the run of types that starts at 1, nor the 0 that stands for no
    // type.
    static constexpr int32_t TYPE_TEST = -100;
    static constexpr int32_t TYPE_1 = 1;
    static constexpr int32_t TYPE_2 = 2;
    static constexpr int32_t TYPE_3 = 3;
    static constexpr int32_t TYPE_4 = 4;
    static constexpr int32_t TYPE_5 = 5;
    static constexpr int32_t TYPE_6 = 6;
    static constexpr int32_t TYPE_YLSL = 7;
    static constexpr int32_t TYPE_EQUIP = 8;
    static constexpr int32_t TYPE_YL = 9;
    static constexpr int32_t WELFARE_MAIN = 10;
    static constexpr int32_t WELFARE_MJ = 11;
    static constexpr int32_t WELFARE_QF = 12;
    static constexpr int32_t WELFARE_ZF = 13;
    static constexpr int32_t WELFARE_DH = 14;
    static constexpr int32_t WELFARE_SW = 15;
    static constexpr int32_t WELFARE_DA = 16;
    static constexpr int32_t WELFARE_JL = 17;
    static constexpr int32_t WELFARE_HD = 18;
    static constexpr int32_t WELFARE_CZ = 19;
    static constexpr int32_t TYPE_BOSSSHILIAN = 20;
    static constexpr int32_t TYPE_CHENGJIU = 21;
    static constexpr int32_t TYPE_TUJIAN = 22;
    static constexpr int32_t SJ = 23;
    static constexpr int32_t ZH_RESULT = 24;
    static constexpr int32_t TYPE_YL_CAILIAO = 25;
    static constexpr int32_t TYPE_MAIL = 26;
    static constexpr int32_t TYPE_SETTING = 27;
    // Numbered away from the other WELFARE names, which run from 10 to 19, so a range check on
    // those bounds would miss it.
    static constexpr int32_t WELFARE_TL = 28;
    static constexpr int32_t TYPE_RANK = 29;
    static constexpr int32_t TYPE_GEM_COPY = 30;
    static constexpr int32_t TYPE_SKILL = 31;
    static constexpr int32_t TYPE_RAIDERS_INFO = 32;
    static constexpr int32_t TYPE_RAIDERS_MER = 33;
    static constexpr int32_t TYPE_EMBLEM = 34;
    static constexpr int32_t TYPE_RAIDERS_BUFF = 35;
    static constexpr int32_t TYPE_RAIDERS_BATTLE = 36;
    static constexpr int32_t TYPE_HAPPY_CHARGE = 37;
    static constexpr int32_t TYPE_HZ_JIFEN = 38;
    static constexpr int32_t TYPE_GUILD_BATTLE_ENTER = 39;
    static constexpr int32_t TYPE_GUILD_BATTLE_MAIN = 40;
    static constexpr int32_t TYPE_HAPPY_CHARGE_ONLY = 41;
    static constexpr int32_t TYPE_HAPPY_COMSUME_ONLY = 42;
    static constexpr int32_t TYPE_HAPPY_DOUBLE_CHARGE = 43;
    static constexpr int32_t TYPE_YINGLING_MATE = 44;
    static constexpr int32_t TYPE_ACTIVE_REWARD = 45;
    static constexpr int32_t TYPE_FAIRY_GET = 46;
    static constexpr int32_t TYPE_CHONG_BANG = 47;
    static constexpr int32_t TYPE_YINGLING_OTHER_MATE = 48;
    static constexpr int32_t TYPE_LIANJI = 49;
    static constexpr int32_t TYPE_APPSTORE = 50;
    static constexpr int32_t TYPE_WEIXIN = 51;
    static constexpr int32_t TYPE_INVEST_PLAN = 52;
    // A variable in the game, never changed.
    static inline int32_t TYPE_SKILL_PREVIEW = 53;
    static constexpr int32_t TYPE_SM_SHOP = 54;
    static constexpr int32_t TYPE_YINGLING_CALL_ACTIVITY = 55;
    static constexpr int32_t TYPE_FAIRY_PREVIEW = 56;
    static constexpr int32_t ZH_CHANGE = 57;
    static constexpr int32_t TYPE_TUJIAN_TEAM = 58;
    static constexpr int32_t TYPE_GEM = 59;
    static constexpr int32_t TYPE_GEM_COPY_ENNEMY = 60;
    static constexpr int32_t TYPE_YL_EXCHANGE = 61;
    static constexpr int32_t TYPE_TUJIAN_3 = 62;
    static constexpr int32_t TYPE_DAILY_ACTIVITY = 63;
    static constexpr int32_t TYPE_GUILD_BOSS = 64;
    static constexpr int32_t TYPE_DIAMOND_RECHARGE = 65;
    static constexpr int32_t TYPE_DIAMOND_CONSUME = 66;
    static constexpr int32_t TYPE_DIAMOND_LIANJIN_CONSUME = 67;
    static constexpr int32_t TYPE_DIAMOND_DREAM = 68;
    static constexpr int32_t TYPE_DIAMOND_SHOP = 69;
    // The highest number named here. Rows of the tab table hold their type as a plain number, so
    // look there as well before taking 71 for a new type.
    static constexpr int32_t TYPE_VOCATION_AWAKE = 70;
};

}  // namespace GameBase::Main::view::map
