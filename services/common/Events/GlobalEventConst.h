/*
 * Holds two event names as compile-time strings, without any state.
 */
#pragma once

namespace common::Events {

class GlobalEventConst {
public:
    static constexpr const char* WELFARE_SUCC_BACK = "welfare_succ_back";
    static constexpr const char* FACEBOOK_SHARE_SUCC = "facebook_share_succ";
};

}  // namespace common::Events
