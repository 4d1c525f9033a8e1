// The hero pages' own pictures, drawn by the sample bundle generator.
#include "tools/samplebundle/FeatureSamples.h"

namespace {

using namespace samplebundle;

// The pick prompt over a hero cell.
Files heroPictures() { return ringEffect("Assets/Ui/yingling/effect/yl_select", 0xFFF0D060); }

const RegisterPictures registered("hero", &heroPictures);

}  // namespace
