#pragma once
// The hero bag's tour stops: "herobag" (the home page's materials button) and
// its tabs "bagdecompose" and "bagother".

namespace Module::YingLingNew::YLBag::visits {

void addTourStops();

}  // namespace Module::YingLingNew::YLBag::visits
