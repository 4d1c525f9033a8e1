#pragma once
// The world chat's change event.
namespace Module::ChatWorld::vo {

struct ChatWorldInstance {
    static constexpr const char* CHAT_WORLD_CHANGE = "CHAT_WORLD_CHANGE";
};

}  // namespace Module::ChatWorld::vo
