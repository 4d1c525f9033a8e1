/*
 * Keeps one stamp view behind getInstance, built on first use, and fills its bitmap child with the
 * picture at init or on request.
 */
#include "features/tower/Module/huizhangcopy/view/HasFinishedMark.h"

#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::huizhangcopy::view {

namespace {
std::shared_ptr<HasFinishedMark>& instance() {
    static std::shared_ptr<HasFinishedMark> mark;
    return mark;
}
}  // namespace

const std::shared_ptr<HasFinishedMark>& HasFinishedMark::getInstance() {
    if (!instance()) instance() = std::make_shared<HasFinishedMark>();
    return instance();
}

// The stamp is detached before it is disposed, so its page is not left with a disposed child. The
// emptied pointer makes the next getInstance build a new one.
void HasFinishedMark::resetInstance() {
    if (auto& mark = instance()) {
        mark->removeFromParent(false);
        mark->dispose();
        mark.reset();
    }
}

HasFinishedMark::HasFinishedMark() { setUiRPath(LAYOUT); }

void HasFinishedMark::onInitView() {
    if (!skin()) return;
    _hasFinisedMark = find<::common::uiComponents::BitmapEx>("_N_bitmap_ko");
    loadBitmap();
}

void HasFinishedMark::loadBitmap() {
    if (!_hasFinisedMark) return;
    loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(_hasFinisedMark->shared_from_this()),
                      PICTURE);
}

}  // namespace Module::huizhangcopy::view
