#pragma once
// The tour's tower stops (tower, autobegin, autoin, autoover), registered by
// the tower feature's module.
namespace Module::huizhangcopy::visits {

void addTourStops();

}  // namespace Module::huizhangcopy::visits
