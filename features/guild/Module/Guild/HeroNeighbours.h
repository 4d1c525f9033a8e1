#pragma once
// Points the hero pages' loan lookup at the guild's help record, so a hero the
// player lent shows the borrower and the time left, and counts as lent.
namespace Module::Guild {

void installHeroNeighbours();

}  // namespace Module::Guild
