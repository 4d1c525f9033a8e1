#pragma once
// Plunder's event names, raised on the global bus; each value equals its name.
namespace Module::pvp::model {

struct PVPEvent {
    // Payload: the fight result (SCMD1903).
    static constexpr const char* SHOW_PVP_RESULT = "SHOW_PVP_RESULT";
    static constexpr const char* REPORT_LIST_CHANGE = "REPORT_LIST_CHANGE";
    static constexpr const char* ROB_INFO_CHANGE = "ROB_INFO_CHANGE";
    static constexpr const char* WEEK_AWARD_INFO_CHANGE = "WEEK_AWARD_INFO_CHANGE";
};

}  // namespace Module::pvp::model
