/*
 * Names the event types for a finished parse and for auto battle, each value equal to its
 * constant's name.
 */
#pragma once

namespace common::Events {

class XMLEventDefine {
public:
    static constexpr const char* CFG_PARSE_COMPLETE = "CFG_PARSE_COMPLETE";
    static constexpr const char* AUTO_BATTLE_INFO_CHANGE = "AUTO_BATTLE_INFO_CHANGE";
    static constexpr const char* AUTO_BATTLE_CLOSE = "AUTO_BATTLE_CLOSE";
};

}  // namespace common::Events
