/*
 * Greying swaps an object's filter for a newly built colour-matrix one. Both directions go through
 * clearFilter, so the old filter is disposed before a new one is set.
 */
#include "ui/common/uiComponents/utils/FilterUtils.h"

#include <vector>

#include "display/display/DisplayObject.h"
#include "display/filters/ColorMatrixFilter.h"

namespace common::uiComponents::utils {

void FilterUtils::setGray(engine::display::DisplayObject* object, bool cache) {
    if (!object) return;
    clearFilter(object);
    object->setFilter(getGrayCacheFilter(cache));
}

std::shared_ptr<engine::filters::ColorMatrixFilter> FilterUtils::getGrayCacheFilter(bool cache) {
    const std::vector<double> matrix(GRAY_MATRIX.begin(), GRAY_MATRIX.end());
    auto filter = std::make_shared<engine::filters::ColorMatrixFilter>(&matrix);
    if (cache) filter->cache();
    return filter;
}

void FilterUtils::clearFilter(engine::display::DisplayObject* object) {
    if (!object || !object->filter()) return;
    // This shared pointer keeps the filter alive until it is detached below; its cache is cleared
    // before it is disposed.
    std::shared_ptr<engine::filters::FragmentFilter> filter = object->filter();
    if (filter->isCached()) filter->clearCache();
    filter->dispose();
    object->setFilter(nullptr);
}

}  // namespace common::uiComponents::utils
