#pragma once
// Plunder's stops of the headless tour (`--visit`).
namespace Module::arena::visits {

void addPlunderStops();

}  // namespace Module::arena::visits
