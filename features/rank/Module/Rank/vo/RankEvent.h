#pragma once
// The ranking model's events, raised on the global bus with no payload.
namespace Module::Rank::vo {

struct RankEvent {
    static constexpr const char* RANK_YL_CHANGE = "RANK_YL_CHANGE";
    static constexpr const char* RANK_FP_CHANGE = "RANK_FP_CHANGE";
};

}  // namespace Module::Rank::vo
