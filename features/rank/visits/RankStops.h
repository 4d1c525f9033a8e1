#pragma once
// The tour's ranking stops (rank, rankhero, rankother, rankrace), registered
// by the rank feature's module.
namespace Module::Rank::visits {

void addTourStops();

}  // namespace Module::Rank::visits
