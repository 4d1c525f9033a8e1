/*
 * Gives the hero screens one shared set of string keys for notices sent through GameDispatcher, so
 * that sender and listener name the same event without knowing each other. It holds constants only
 * and keeps no state.
 */
#pragma once
// Names of the hero events on the global bus.
namespace Module::YingLingNew::Start::controller {

// Letter case varies among the values, and some differ from their constant's name, so code should
// use the constant and not retype the string.
class YLCommonEvent {
public:
    YLCommonEvent() = delete;

    // Sent without data after hero records were merged, removed, locked or moved; listeners read
    // the new state from the store.
    static constexpr const char* MERC_INFO_CHANGE = "merc_info_change";
    static constexpr const char* MERC_EXINFO_CHANGE = "merc_exinfo_change";
    static constexpr const char* MERC_POINT_CHANGE = "merc_point_change";
    // Carries an object with mercId and lev. It goes out before the store takes the new level, so
    // a listener that compares the two still finds the old one there.
    static constexpr const char* MERC_LV_CHANGE = "merc_lv_change";
    static constexpr const char* MERC_XISHENG_CLEAR = "merc_xisheng_clear";
    static constexpr const char* MERC_XISHENG_CHANGE = "merc_xisheng_change";
    static constexpr const char* MERC_LEVEL_ID_CHANGE = "merc_level_id_change";
    static constexpr const char* MERC_SHOW_TP_EFFECT = "merc_show_tp_effect";
    static constexpr const char* MERC_TUPO_CLEAR_ALL = "merc_tupo_clear_all";
    // YLCPManager's CP_RESULT is already set when this goes out.
    static constexpr const char* MERC_SHOW_CP_EFFECT = "merc_show_cp_effect";
    static constexpr const char* MERC_CP_ID_CHANGE = "merc_cp_id_change";
    static constexpr const char* MERC_STUFF_CP_SUCCESS = "merc_stuff_cp_success";
    static constexpr const char* MERC_SHOW_ZHUANZHI_EFFECT = "MERC_SHOW_ZHUANZHI_EFFECT";
    static constexpr const char* MERC_SHOW_ZILIAO = "merc_show_ziliao";
    static constexpr const char* MERC_SHOW_SHENGJI_TIP = "merc_show_shengji_tip";
    static constexpr const char* MERC_SHOW_ADVANCE_RUN = "MERC_SHOW_ADVANCE_RUN";
    static constexpr const char* MERC_ADVANCE_COST_CHANGE = "MERC_ADVANCE_COST_CHANGE";
    static constexpr const char* MERC_SHOW_ADVANCE_RUN_COUNTER = "MERC_SHOW_ADVANCE_RUN_COUNTER";
    // The value mixes upper and lower case, unlike the constant.
    static constexpr const char* MERC_ZHAOHUAN_CHANGE = "MERC_zhaohuan_CHANGE";
    static constexpr const char* MERC_SHOW_TUJIAN = "MERC_SHOW_TUJIAN";
    static constexpr const char* MERC_SHOW_BAG = "MERC_SHOW_BAG";
    static constexpr const char* MERC_NEW_NUM_CHANGE = "merc_new_num_change";
    static constexpr const char* MERC_LOOK_ID_CHANGE = "merc_look_id_change";
    static constexpr const char* MERC_LOOK_INFO_CHANGE = "merc_look_info_change";
    static constexpr const char* MERC_XISHENG_CLEAR_ONE = "merc_xisheng_clear_one";
    static constexpr const char* MERC_TUPO_ID_CHANGE = "merc_tupo_id_change";
    static constexpr const char* MERC_TUPO_XISHENG_CHANGE = "merc_tupo_xisheng_change";
    static constexpr const char* MERC_TUPO_CLEAR_ONE = "merc_tupo_clear_one";
    static constexpr const char* SHOW_TIPS = "show_tips";
    static constexpr const char* MERC_SHOW_SJ_EFFECT = "merc_show_sj_effect";
    static constexpr const char* MERC_CP_REFRESH = "merc_cp_refresh";
    static constexpr const char* MERC_ZHAOHUAN_FREE_CHANGE = "MERC_zhaohuan_f_CHANGE";
};

}  // namespace Module::YingLingNew::Start::controller
