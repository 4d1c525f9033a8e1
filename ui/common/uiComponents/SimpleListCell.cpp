/*
 * Holds back a cell's set-up behind a restartable timer. Building the skin marks the cell as
 * waiting, showing it starts the timer through tryStarUi, and startUi runs onInitView when the
 * timer fires, provided the skin exists and the cell is still visible.
 */
#include "ui/common/uiComponents/SimpleListCell.h"

#include "display/events/Event.h"
#include "platform/runtime/system/EventLoop.h"

namespace common::uiComponents {

SimpleListCell::~SimpleListCell() { cancelStart(); }

void SimpleListCell::cancelStart() {
    if (startUiTimeId != 0) runtime::clearTimeout(startUiTimeId);
    startUiTimeId = 0;
}

void SimpleListCell::initView(const runtime::ByteArray& bytes) {
    if (!buildSkin(bytes)) return;
    setInInit(true);
    dispatchEventWith(engine::events::Event::COMPLETE);
}

void SimpleListCell::setInInit(bool value) {
    _inInit = value;
    if (startUiTimeId != 0) tryStarUi();
}

void SimpleListCell::setVisible(bool value) {
    ModuleBaseView::setVisible(value);
    if (value && inInit()) tryStarUi();
}

void SimpleListCell::tryStarUi() {
    // Cancelling first keeps a single timer pending. Its callback holds a plain this, which is why
    // dispose and the destructor cancel it too.
    cancelStart();
    startUiTimeId = runtime::setTimeout(
        [this] {
            startUiTimeId = 0;
            startUi();
        },
        START_DELAY_MS);
}

void SimpleListCell::startUi() {
    if (!_skin || !visible()) return;
    onInitView();
    _inInit = false;
    cancelStart();
}

void SimpleListCell::dispose() {
    cancelStart();
    ModuleBaseView::dispose();
    releaseTextures(nullptr, nullptr);
}

}  // namespace common::uiComponents
