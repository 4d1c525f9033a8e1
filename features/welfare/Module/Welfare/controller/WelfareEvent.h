#pragma once
// Names of the welfare events on the global bus; listeners match the exact
// texts, mixed case included. Raised with no payload unless noted.
namespace Module::Welfare::controller {

struct WelfareEvent {
    static constexpr const char* WELFARE_MJ_AWARD_CHANGE = "welfare_mj_award_change";
    static constexpr const char* WELFARE_MJ_CHANGE = "welfare_mj_change";
    // The server answered a diamond draw with an error instead of its award.
    static constexpr const char* WELFARE_MJ_REFUSED = "welfare_mj_refused";
    static constexpr const char* WELFARE_MJ_NAME_CHANGE = "welfare_mj_name_change";
    static constexpr const char* WELFARE_ZF_CHANGE = "welfare_zf_change";
    static constexpr const char* WELFARE_SW_CHANGE = "welfare_sw_change";
    static constexpr const char* WELFARE_ZF_GOT = "welfare_zf_got";  // payload: the id
    static constexpr const char* WELFARE_QF_CHANGE = "welfare_qf_change";
    static constexpr const char* WELFARE_JL_CHANGE = "welfare_jl_change";
    static constexpr const char* WELFARE_JL_GET = "welfare_jl_get";  // payload: the award id to take
    static constexpr const char* WELFARE_DA_CHANGE = "welfare_da_change";
    static constexpr const char* WELFARE_GG_CHANGE = "welfare_gg_change";
    static constexpr const char* WELFARE_BOX_CHANGE = "welfare_box_change";
    static constexpr const char* WELFARE_XSCard_CHANGE = "welfare_xscard_change";
    static constexpr const char* WELFARE_AWARD_SHOW = "welfare_award_show";  // payload: shown
    static constexpr const char* WELFARE_TILI_CHANGE = "WELFARE_tili_CHANGE";
    static constexpr const char* WELFARE_FIRST_CZ_CHANGE = "WELFARE_first_cz_CHANGE";
    static constexpr const char* WELFARE_QF_ITEMS_CHANGE = "WELFARE_QF_ITEMS_CHANGE";
    static constexpr const char* WELFARE_QF_INFO_CHANGE = "WELFARE_QF_INFO_CHANGE";
    // A lucky draw result (4016) has been stored.
    static constexpr const char* WELFARE_QF_RESULT = "WELFARE_QF_RESULT";
};

}  // namespace Module::Welfare::controller
