#pragma once
// The arena model's event names, dispatched on the ArenaManager itself (not on the bus).
namespace Module::arena::model {

struct ArenaEvent {
    static constexpr const char* ARENA_CHALLENGE_LIST_UPDATE = "arena_challenge_list_update";
    static constexpr const char* ARENA_PERSON_RANK_LIST_UPDATE = "arena_person_rank_list_update";
    static constexpr const char* ARENA_SERVER_RANK_LIST_UPDATE = "arena_server_rank_list_update";
    static constexpr const char* ARENA_RECORD_LIST_UPDATE = "arena_record_list_update";
    // Payload {playerID, serverID, supportNums}: another player's received cheers.
    static constexpr const char* ARENA_PERSON_RANK_BEEN_SUPPORT_NUMS_UPDATE =
        "arena_person_rank_been_support_nums_update";
    static constexpr const char* ARENA_BEEN_SUPPORT_NUMS_UPDATE = "arena_been_support_nums_update";
    static constexpr const char* ARENA_HAS_SUPPORT_NUMS_UPDATE = "arena_has_support_nums_update";
    static constexpr const char* ARENA_PERSON_RANK_UPDATE = "arena_person_rank_update";
    static constexpr const char* ARENA_SERVER_RANK_UPDATE = "arena_server_rank_update";
};

}  // namespace Module::arena::model
