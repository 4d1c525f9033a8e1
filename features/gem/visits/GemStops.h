#pragma once
// The tour's gem stops (gem, gemtip, gemcompose), registered by the gem feature's module.
namespace Module::gem::visits {

void addTourStops();
// The action stops (GemActionStops.cpp): gemlocked, gempick, gemhole, gemwear, gemcppick, gemcpshort, gemcpone.
void addActionStops();

}  // namespace Module::gem::visits
