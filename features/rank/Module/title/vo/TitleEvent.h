#pragma once
// The titles' bus events; none carries a payload.
namespace Module::title::vo {

struct TitleEvent {
    static constexpr const char* TITLE_MY_CHANGE = "TITLE_MY_CHANGE";
    static constexpr const char* TITLE_RANK_CHANGE = "TITLE_RANK_CHANGE";
    static constexpr const char* TITLE_ITEMBIGSHOW = "TITLE_ITEMBIGSHOW";
    static constexpr const char* TITLE_ITEMBIGCLOSE = "TITLE_ITEMBIGCLOSE";
};

}  // namespace Module::title::vo
