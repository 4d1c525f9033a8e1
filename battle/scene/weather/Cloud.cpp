#include "battle/scene/weather/Cloud.h"

namespace scene::weather {

void Cloud::init() { loadPicture(PICTURE); }

}  // namespace scene::weather
