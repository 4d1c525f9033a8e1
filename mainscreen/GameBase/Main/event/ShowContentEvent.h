/*
 * Lists the bus names that open content pages, each made of one shared prefix and a content type
 * number, and declares getType() to get the number back from a name. The names are written out as
 * literals, apart from the talent preview's, which is put together from ContentType when the
 * program starts. Nothing here ties a literal to ContentType, so a type that is renumbered there
 * has to be changed here by hand as well.
 */
#pragma once
// Names of the content-open events ("evt_show_content_" and the type number)
// and the way back from a name to its type. Never constructed: the events
// travel as the bus's ordinary named events, the page key as payload.
#include <cstdint>
#include <string>

#include "mainscreen/GameBase/Main/view/map/ContentType.h"

namespace GameBase::Main::event {

// The constants are plain character pointers except for the talent preview, which is a
// std::string. Comparing two of the pointers with == compares addresses, so a name has to be
// compared as a string. Compare the whole name, too: "evt_show_content_2" is also the beginning of
// "evt_show_content_20" and "evt_show_content_2001".
class ShowContentEvent {
public:
    // The prefix that getType() cuts off. The literals below repeat it instead of using this
    // constant, so a change made only here would leave their prefix in place, and getType() would
    // give 0 for them because the rest is no longer a number.
    static constexpr const char* EVENT_SHOW_CONTENT = "evt_show_content_";
    // The minus sign belongs to the number, not to the prefix: getType() gives -100 for this name,
    // so a negative result can be a real type.
    static constexpr const char* EVENT_SHOW_CONTENT_TEST = "evt_show_content_-100";
    // The type MainViewCtrl opens by default, where the same number stands as MAIN_CONTENT_TYPE.
    static constexpr const char* EVENT_SHOW_CONTENT_MAIN = "evt_show_content_1";
    static constexpr const char* EVENT_SHOW_CONTENT_COPY = "evt_show_content_2";
    static constexpr const char* EVENT_SHOW_CONTENT_PVP = "evt_show_content_3";
    static constexpr const char* EVENT_SHOW_CONTENT_CHAT = "evt_show_content_4";
    static constexpr const char* EVENT_SHOW_CONTENT_YLZH = "evt_show_content_5";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_MAIN = "evt_show_content_6";
    static constexpr const char* EVENT_SHOW_CONTENT_YLXZ = "evt_show_content_7";
    static constexpr const char* EVENT_SHOW_CONTENT_EQUIP = "evt_show_content_8";
    static constexpr const char* EVENT_SHOW_CONTENT_YINGLING = "evt_show_content_9";
    static constexpr const char* EVENT_SHOW_CONTENT_TRADE = "evt_show_content_10";
    // The WELFARE names do not form one range: besides 11 to 19 they use 6, 23 and 28. Test for
    // the single types, not for a span of numbers.
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_MJ = "evt_show_content_11";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_QF = "evt_show_content_12";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_ZF = "evt_show_content_13";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_DH = "evt_show_content_14";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_SW = "evt_show_content_15";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_DA = "evt_show_content_16";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_JL = "evt_show_content_17";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_HD = "evt_show_content_18";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_CZ = "evt_show_content_19";
    static constexpr const char* EVENT_SHOW_CONTENT_BOSSSHILIAN = "evt_show_content_20";
    static constexpr const char* EVENT_SHOW_CONTENT_CHENGJIU = "evt_show_content_21";
    // No name is listed for 22; the numbers go from 21 to 23, so code that counts through the
    // types must allow for gaps.
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_SJ = "evt_show_content_23";
    static constexpr const char* EVENT_SHOW_CONTENT_ZH_RESULT = "evt_show_content_24";
    static constexpr const char* EVENT_SHOW_CONTENT_YL_CAILIAO = "evt_show_content_25";
    static constexpr const char* EVENT_SHOW_CONTENT_MAIL = "evt_show_content_26";
    static constexpr const char* EVENT_SHOW_CONTENT_SETTING = "evt_show_content_27";
    static constexpr const char* EVENT_SHOW_CONTENT_WELFARE_TL = "evt_show_content_28";
    static constexpr const char* EVENT_SHOW_CONTENT_RANK = "evt_show_content_29";
    static constexpr const char* EVENT_SHOW_CONTENT_GEM_COPY = "evt_show_content_30";
    static constexpr const char* EVENT_SHOW_CONTENT_SKILL = "evt_show_content_31";
    static constexpr const char* EVENT_SHOW_CONTENT_RAIDERS_INFO = "evt_show_content_32";
    static constexpr const char* EVENT_SHOW_CONTENT_RAIDERS_MER = "evt_show_content_33";
    static constexpr const char* EVENT_SHOW_CONTENT_EMBLEM = "evt_show_content_34";
    static constexpr const char* EVENT_SHOW_CONTENT_RAIDERS_BUFF = "evt_show_content_35";
    static constexpr const char* EVENT_SHOW_CONTENT_RAIDERS_BATTLE = "evt_show_content_36";
    static constexpr const char* EVENT_SHOW_CONTENT_HAPPY_CHARGE = "evt_show_content_37";
    static constexpr const char* EVENT_SHOW_CONTENT_HZ_JIFEN = "evt_show_content_38";
    // The GUILD names are spread out as well: 39 and 40 here, 64 further down, and 1101 to 1104
    // and 1106 near the end.
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_BATTLE_ENTER = "evt_show_content_39";
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_BATTLE_MAIN = "evt_show_content_40";
    static constexpr const char* EVENT_SHOW_CONTENT_HAPPY_CHARGE_ONLY = "evt_show_content_41";
    static constexpr const char* EVENT_SHOW_CONTENT_HAPPY_COMSUME_ONLY = "evt_show_content_42";
    static constexpr const char* EVENT_SHOW_CONTENT_HAPPY_DOUBLE_CHARGE = "evt_show_content_43";
    static constexpr const char* EVENT_SHOW_CONTENT_YINGLING_MATE = "evt_show_content_44";
    static constexpr const char* EVENT_SHOW_CONTENT_ACTIVE_REWARD = "evt_show_content_45";
    static constexpr const char* EVENT_SHOW_CONTENT_FAIRY_GET = "evt_show_content_46";
    static constexpr const char* EVENT_SHOW_CONTENT_CHONG_BANG = "evt_show_content_47";
    static constexpr const char* EVENT_SHOW_CONTENT_YINGLING_OTHER_MATE = "evt_show_content_48";
    static constexpr const char* EVENT_SHOW_CONTENT_LIANJI = "evt_show_content_49";
    static constexpr const char* EVENT_SHOW_CONTENT_APPSTORE = "evt_show_content_50";
    static constexpr const char* EVENT_SHOW_CONTENT_WEIXIN = "evt_show_content_51";
    static constexpr const char* EVENT_SHOW_CONTENT_INVEST_PLAN = "evt_show_content_52";
    // Built from the content type's variable.
    static inline const std::string EVENT_SHOW_CONTENT_SKILL_TALENT_PREVIEW =
        std::string(EVENT_SHOW_CONTENT) + std::to_string(view::map::ContentType::TYPE_SKILL_PREVIEW);
    // The literals jump from 52 to 54 because the name between them takes its number from
    // TYPE_SKILL_PREVIEW. That one is a std::string filled at start-up, so it cannot be used in a
    // constant expression as its neighbours can.
    static constexpr const char* EVENT_SHOW_CONTENT_SM_SHOP = "evt_show_content_54";
    static constexpr const char* EVENT_SHOW_CONTENT_YL_CALL_ACTIVITY = "evt_show_content_55";
    // The constant's name leaves out CONTENT, but its value has the usual prefix, so getType()
    // gives 56. The same holds for 58, 61 and 62 below.
    static constexpr const char* EVENT_SHOW_FAIRY_PREVIEW = "evt_show_content_56";
    static constexpr const char* EVENT_SHOW_CONTENT_ZH_CHANGE = "evt_show_content_57";
    static constexpr const char* EVENT_SHOW_TUJIAN_TEAM = "evt_show_content_58";
    static constexpr const char* EVENT_SHOW_CONTENT_GEM = "evt_show_content_59";
    static constexpr const char* EVENT_SHOW_CONTENT_GEM_COPY_ENEMY = "evt_show_content_60";
    static constexpr const char* EVENT_SHOW_YL_EXCHANGE = "evt_show_content_61";
    static constexpr const char* EVENT_SHOW_TUJIAN_3 = "evt_show_content_62";
    static constexpr const char* EVENT_SHOW_CONTENT_DAILY_ACTIVITY = "evt_show_content_63";
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_BOSS = "evt_show_content_64";
    static constexpr const char* EVENT_SHOW_CONTENT_DIAMOND_RECHARGE = "evt_show_content_65";
    static constexpr const char* EVENT_SHOW_CONTENT_DIAMOND_CONSUME = "evt_show_content_66";
    static constexpr const char* EVENT_SHOW_CONTENT_DIAMOND_LIANGJIN_CONSUME = "evt_show_content_67";
    static constexpr const char* EVENT_SHOW_CONTENT_DIAMOND_DREAM = "evt_show_content_68";
    static constexpr const char* EVENT_SHOW_CONTENT_DIAMOND_SHOP = "evt_show_content_69";
    static constexpr const char* EVENT_SHOW_CONTENT_VOCATION_AWAKE_PREVIEW = "evt_show_content_70";
    // From here the numbers leave the run that ends at 70 and continue at 1100, so the type is
    // unsuited as a direct index into a compact array.
    static constexpr const char* EVENT_SHOW_CONTENT_SOCIAL = "evt_show_content_1100";
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_APPLY = "evt_show_content_1101";
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_CREATE = "evt_show_content_1102";
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_MAIN = "evt_show_content_1103";
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_CKYB = "evt_show_content_1104";
    // 1105 has no name here; the guild numbers go from 1104 to 1106.
    static constexpr const char* EVENT_SHOW_CONTENT_GUILD_PCYB = "evt_show_content_1106";
    // Types 2001 and 2002 are types of their own, not pages of type 2: getType() returns the full
    // number.
    static constexpr const char* EVENT_SHOW_CONTENT_COPY_FLAG = "evt_show_content_2001";
    static constexpr const char* EVENT_SHOW_CONTENT_COPY_INfO = "evt_show_content_2002";

    // The type number after the first "evt_show_content_"; 0 when the rest is not a number.
    static int32_t getType(const std::string& name);
};

}  // namespace GameBase::Main::event
