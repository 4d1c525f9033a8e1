#pragma once
// The invitation feature's bus events.
namespace Module::InviteSystem::message {

class InviteMessage {
public:
    InviteMessage() = delete;
    // After each invitation data (107) is stored; no payload.
    static constexpr const char* inviteDataUpdate = "inviteDataUpdate";
    // Asks the controller to open the reward pop-up; no payload.
    static constexpr const char* showLingQuWin = "showLingQuWin";
};

}  // namespace Module::InviteSystem::message
