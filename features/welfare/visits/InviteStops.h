#pragma once
// The tour's invitation stops (invite, invitefriend, invitereward) and, while no
// other registers it, the welfare hall's own stop (welfare), registered by the
// welfare feature's module.
namespace Module::InviteSystem::visits {

void addTourStops();

}  // namespace Module::InviteSystem::visits
