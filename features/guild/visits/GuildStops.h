#pragma once
// The tour's guild stops (guild, guildfound, guildmain, guilddonate, guildshop),
// registered by the guild feature's module.
namespace Module::Guild::visits {

void addTourStops();

}  // namespace Module::Guild::visits
