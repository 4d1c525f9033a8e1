/*
 * Keeps one picture path and loads it into the frame, at once or when the layout is ready.
 */
#include "features/settings/Module/setting/view/HeadIcon.h"

namespace Module::setting::view {

HeadIcon::HeadIcon(const std::string& path) : _iconId(path) { setUiRPath(LAYOUT); }

void HeadIcon::onInitView() { load(); }

void HeadIcon::setInfo(const std::string& path) {
    _iconId = path;
    load();
}

void HeadIcon::load() {
    // Before the skin exists only the path is kept; onInitView loads it later.
    if (_skin && !_iconId.empty()) loadSingleAndFill(PICTURE, _iconId);
}

}  // namespace Module::setting::view
