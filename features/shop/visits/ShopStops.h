#pragma once
// The shop's tour stops.
namespace Module::smshop::visits {

// Registers "smshop", "smshopbuy", "invest" and "investreward".
void addTourStops();

}  // namespace Module::smshop::visits
