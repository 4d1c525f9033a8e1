#pragma once
// The content area, as far as its pages need it: the page shown (swapped in
// by changePanel) and the way back. The back history and the head come with
// the content area's own screen.
#include <functional>
#include <memory>

#include "display/display/Sprite.h"

namespace GameBase::Main::view {

class ContentView;

class MainContent {
public:
    static MainContent& getInstance();
    // Forgets the page shown and the back handler (tests).
    static void resetInstance();

    // Swaps `page` in: the page shown before takes its back step first.
    void changePanel(ContentView& page);
    // Goes back to the previous page; the content area's screen installs how.
    void turnBack();
    std::function<void()> onTurnBack;

    ContentView* current() const { return _current.get(); }
    engine::display::Sprite& container() { return *_container; }

private:
    std::shared_ptr<ContentView> _current;
    std::shared_ptr<engine::display::Sprite> _container = std::make_shared<engine::display::Sprite>();
};

}  // namespace GameBase::Main::view
