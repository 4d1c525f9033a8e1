/*
 * Sets up two content pages that share one layout and differ in key and behaviour. The second also
 * fills a welcome text, hides its background and binds two buttons. Those buttons send a tab count
 * as a notification; nothing here changes a tab directly.
 */
#include "mainscreen/Module/testcontent/view/TestContentView.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/Main/event/MainStatusEvent.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::testcontent::view {

namespace {

// Type and key together name the tab the count is for, so both buttons address the same one and
// differ only in the number.
void sendTabCount(int32_t count) {
    common::Events::GameDispatcher::sendNotify(
        GameBase::Main::event::MainStatusEvent::MAIN_TAB_MSG_CHANGE,
        runtime::Value::object(
            {{"type", TestContentView2::CONTENT_TYPE}, {"key", TestContentView2::KEY}, {"msgNum", count}}));
}

}  // namespace

TestContentView::TestContentView() {
    setKey(KEY);
    setUiRPath(LAYOUT);
}

TestContentView2::TestContentView2() {
    setKey(KEY);
    setBackgroundKey(1);
    setBtnStyle(2);
    setUiRPath(TestContentView::LAYOUT);
}

void TestContentView2::onInitView() {
    ContentView::onInitView();
    // Each lookup is checked for null, so a layout lacking the text or the background still
    // initialises.
    if (auto* welcome = find<engine::text::TextField>(WELCOME)) {
        try {
            welcome->setText(Config::LanguageConfig::Get(WELCOME_TEXT));
        } catch (const std::exception&) {
            welcome->setText("");  // a bundle without the text keeps the page usable
        }
    }
    if (auto* background = find<engine::display::DisplayObject>(BACKGROUND)) background->setVisible(false);
    bindTouchEvent(COUNT_BUTTON, [this] { logout(); }, CLEAR_BUTTON, [this] { lClick(); });
}

void TestContentView2::logout() { sendTabCount(99); }

void TestContentView2::lClick() { sendTabCount(0); }

}  // namespace Module::testcontent::view
