#pragma once
// The market's tour stops.
namespace Module::market::visits {

// Registers "market", "tradebuy", "tradesell" and "alchemy".
void addTourStops();

}  // namespace Module::market::visits
