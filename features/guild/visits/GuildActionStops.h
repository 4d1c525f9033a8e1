#pragma once
// The tour's guild action stops (guilddonatepay, guildapplications,
// applicationaccept), registered by the guild feature's module.
namespace Module::Guild::visits {

void addActionStops();

}  // namespace Module::Guild::visits
