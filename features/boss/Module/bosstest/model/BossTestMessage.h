#pragma once
// The trial model's announcements on the global bus.

namespace Module::bosstest::model {

class BossTestMessage {
public:
    // The open bosses were listed again (no payload).
    static constexpr const char* bossTestUpdateList = "bossTestUpdateList";
    // A boss was opened (payload: its id).
    static constexpr const char* addBossTest = "addBossTest";
    // The try counters changed (payload: {times, consume}).
    static constexpr const char* bossTestWarInfoUpdate = "bossTestWarInfoUpdate";
};

}  // namespace Module::bosstest::model
