/*
 * Collects event names that can be passed as the type to GameDispatcher's addNotify() and
 * sendNotify(). The bus takes the type as a string, so sender and listener meet through the text
 * and not through the constant's name. The texts follow several patterns, so use the constant
 * instead of typing a text derived from its name.
 */
#pragma once
// General game event names on the bus.

namespace common::Events {

// Every member is a compile-time constant, so the class needs no instance and its names can be
// used during static initialisation.
class MGEvents {
public:
    static constexpr const char* EVENT_SYS_CFG_INITED = "evt_sys_cfg_inited";
    static constexpr const char* EVENT_GAME_STATUS_CHG = "evt_game_stat_chg";
    static constexpr const char* EVENT_GAME_LOGINED_IN = "evt_logined_in";
    static constexpr const char* EVENT_VIP_CHANGE = "evt_vip_change";
    static constexpr const char* EVENT_VIP_LEV_CHANGE = "evt_vip_lev_change";
    static constexpr const char* EVENT_VIP_NEXT_AWARD_CHANGE = "evt_vip_next_award_change";
    // The text begins with event_, unlike the evt_ of the VIP names above.
    static constexpr const char* EVENT_VIP_MEMBER_RECORD = "event_vip_member_record";
    static constexpr const char* EVENT_HAPPYCHARGE_CHANGE = "evt_happycharge_change";
    static constexpr const char* EVENT_SCENE_TO_SWITCH = "evt_scene_to_switch";
    static constexpr const char* EVENT_SCENE_SWITCHED = "evt_scene_switched";
    static constexpr const char* EVNET_SCENE_MAP_LOAD_COMPLETE = "evt_scene_map_load_complete";
    static constexpr const char* EVENT_SCENE_PLAYER_MOVE_TO = "evt_scene_player_move_to";
    static constexpr const char* EVENT_SCENE_PLAYER_MOVE_COMPLETE = "evt_scene_player_move_complete";
    static constexpr const char* EVENT_SCENE_PLAYER_INIT = "evt_scene_player_init";
    static constexpr const char* EVENT_SCENE_COLLECTION_START = "evt_scene_collection_start";
    static constexpr const char* EVENT_SCENE_COLLECTION_END = "evt_scene_collection_end";
    static constexpr const char* EVENT_SCENE_FORMATION_OPEN = "";
    static constexpr const char* EVENT_SCENE_FORMATION_CLOSE = "";
    static constexpr const char* MAINPAGE_OPEN_CHANGE = "mainpage_open_change";
    // This text is in capitals while the one above is in small letters; string comparison is
    // case-sensitive, so the difference counts.
    static constexpr const char* MAINPAGE_NEW_CHANGE = "MAINPAGE_NEW_CHANGE";
    static constexpr const char* EVENT_GAME_FIGHT_START = "evt_game_fight_start";
    static constexpr const char* EVENT_GAME_FIGHT_END = "evt_game_fight_end";
    static constexpr const char* EVENT_SYSTEM_SET_CHANGE = "evt_system_set_change";
    static constexpr const char* EVENT_FLAG_UPDATE = "EVENT_FLAG_UPDATE";
    static constexpr const char* Event_Role_Upgrade = "Event_Role_Upgrade";
    static constexpr const char* Event_ItemLoadComplete = "Event_ItemLoadComplete";
    static constexpr const char* Event_AllLoadComplete = "Event_AllLoadComplete";
    static constexpr const char* Event_RequestLoadTask = "Event_RequestLoadTask";
    static constexpr const char* Event_LoadError = "Event_LoadError";
    static constexpr const char* Event_LoadProgress = "Event_LoadProgress";
    static constexpr const char* Event_LoadSecurityError = "Event_LoadSecurityError";
    // The text's capitals differ from the constant's: Server_List_Change, not SERVER_LIST_CHANGE.
    static constexpr const char* Event_SERVER_LIST_CHANGE = "Event_Server_List_Change";
    static constexpr const char* Event_EnterGameNotice_Change = "Event_EnterGameNotice_Change";
    // The trigger texts from here on are bare words without a prefix. Another event given the same
    // plain word would reach the same listeners, so check this group before adding a short name.
    static constexpr const char* GUIDE_TRIGGER_PanelOpen = "PanelOpen";
    static constexpr const char* GUIDE_TRIGGER_PanelClose = "PanelClose";
    // The text shares little with the constant's name, so a search for uses has to look for both.
    static constexpr const char* GUIDE_TRIGGER_EndACopy = "CopyCounter";
    static constexpr const char* GUIDE_TRIGGER_ENDnCOPY = "EndNCopy";
    static constexpr const char* GUIDE_TRIGGER_COPY_OPENED = "CopyOpened";
    // Here and in the next constant the text speaks of time after the last begin or end, which the
    // names do not show.
    static constexpr const char* GUIDE_TRIGGER_GUIDE_START = "TimeAfLastBegin";
    static constexpr const char* GUIDE_TRIGGER_GUIDE_ENDED = "TimeAfLastEnd";
    static constexpr const char* GUIDE_TRIGGER_GUIDE_ENTER_COPY = "EnterCopy";
    static constexpr const char* GUIDE_TRIGGER_LEVEL_UP = "LevelUp";
    static constexpr const char* GUIDE_DIALOG_CLICKED = "guide_dlg_clk";
    // These last three differ only in their final word, and their texts use event_ again.
    static constexpr const char* EVENT_TURN_TO_REGISTER = "event_turn_to_register";
    static constexpr const char* EVENT_TURN_TO_ENTER = "event_turn_to_enter";
    static constexpr const char* EVENT_TURN_TO_LOGIN = "event_turn_to_login";
};

}  // namespace common::Events
