// The hero materials feature's module: what it installs at start-up. The
// material pages and the hero bag come here; until they do, the materials
// controller opens nothing.
#include "services/common/Seams/FeatureModule.h"

VELMORA_FEATURE_MODULE(heromaterials) {}
