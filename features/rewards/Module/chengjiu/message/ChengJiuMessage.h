#pragma once
// The achievements model's announcements on the global bus.

namespace Module::chengjiu::message {

class ChengJiuMessage {
public:
    // A record stored for a new id (payload: the id).
    static constexpr const char* chengJiuAddItem = "chengJiuAddItem";
    // A record removed (payload: the id).
    static constexpr const char* chengJiuDelItem = "chengJiuDelItem";
    // A record replaced (payload: {index: the id}; getItem has the record).
    static constexpr const char* chengJiuItemUpdate = "chengJiuItemUpdate";
    // The whole list merged (no payload).
    static constexpr const char* chengJiuUpdateList = "chengJiuUpdateList";
    // The current count changed by 2903 (no payload).
    static constexpr const char* chengJiuUpdateCount = "chengJiuUpdateCount";
};

}  // namespace Module::chengjiu::message
