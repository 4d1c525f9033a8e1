#pragma once
// The recharge rewards' tour stops.
namespace Module::happyCharge::visits {

// Registers "rechargesum", "firstcharge" and "consumesum".
void addTourStops();

}  // namespace Module::happyCharge::visits
