#pragma once
// The guild battle's and guild boss's stops of the headless tour (`--visit`).
namespace Module::GuildBattle::visits {

void addTourStops();

}  // namespace Module::GuildBattle::visits
