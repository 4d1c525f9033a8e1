/*
 * Shows the activity notices in a GGList and keeps a clock line ticking through a chain of
 * one-shot timeouts. displayTime writes the time and arms the next tick only while _showTime is
 * set; dataBuild sets that flag again, onDeactive and dispose clear it. _timeID holds the one
 * pending timeout, which captures this and so has to be cancelled before the object goes.
 */
#include "features/welfare/Module/Welfare/subView/HDView.h"

#include "core/Config/LanguageConfig.h"
#include "features/welfare/Module/Welfare/components/GGList.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "platform/runtime/system/EventLoop.h"

namespace Module::Welfare::subView {

using Config::LanguageConfig;

HDView::HDView() : GGPageBase(KEY, LAYOUT, false, false) { loadLayouts(); }

HDView::~HDView() { cancelClock(); }

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string HDView::getFixNumStr(int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string HDView::clockText(const module::DeviceClock::LocalTime& time) {
    return LanguageConfig::Get(TEXT_CLOCK_HEAD) + std::to_string(time.year) + LanguageConfig::Get(TEXT_YEAR) +
           getFixNumStr(time.month) + LanguageConfig::Get(TEXT_MONTH) + getFixNumStr(time.day) +
           LanguageConfig::Get(TEXT_DAY) + getFixNumStr(time.hours) + ":" + getFixNumStr(time.minutes) + ":" +
           getFixNumStr(time.seconds);
}

void HDView::onInitView() {
    _cellList = std::make_shared<components::GGList>();
    skin()->addChild(_cellList);
    if (auto* place = q("_N_list")) {
        _cellList->setX(place->x());
        _cellList->setY(place->y());
    }
    _showTime = true;
    displayTime();
    updateView();
}

void HDView::dataBuild() {
    if (skin()) {
        _showTime = true;
        updateView();
        displayTime();
    }
    onDataCompleted();
}

GGPageBase::Notices HDView::notices() const { return module::WelfareManager::getInstance()->getHDNotices(); }

void HDView::cancelClock() {
    if (_timeID) runtime::clearTimeout(_timeID);
    _timeID = 0;
}

// Cancelling first keeps a single chain of ticks, since onInitView, dataBuild and setVisible can
// each call this while a tick is pending.
void HDView::displayTime() {
    cancelClock();
    if (!skin()) return;
    setText("_N_time", clockText(module::DeviceClock::now()));
    if (_showTime)
        _timeID = runtime::setTimeout(
            [this] {
                _timeID = 0;
                displayTime();
            },
            CLOCK_MS);
}

void HDView::setVisible(bool value) {
    GGPageBase::setVisible(value);
    if (value && skin()) displayTime();
}

void HDView::onDeactive() {
    GGPageBase::onDeactive();
    // A pending tick is left alone here: it writes the time once more and then arms no other.
    _showTime = false;
}

void HDView::dispose() {
    _showTime = false;
    cancelClock();
    GGPageBase::dispose();
}

}  // namespace Module::Welfare::subView
