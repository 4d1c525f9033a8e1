/*
 * Loads the cloud picture from a path string built once.
 */
#include "battle/scene/weather/Cloud.h"

namespace scene::weather {

void Cloud::init() {
    static const std::string picture = PICTURE;
    loadPicture(picture);
}

}  // namespace scene::weather
