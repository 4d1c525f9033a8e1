#include "mainscreen/GameBase/Main/view/MainContent.h"

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace GameBase::Main::view {

namespace {
std::unique_ptr<MainContent>& slot() {
    static std::unique_ptr<MainContent> instance;
    return instance;
}
}  // namespace

MainContent& MainContent::getInstance() {
    if (!slot()) slot() = std::make_unique<MainContent>();
    return *slot();
}

void MainContent::resetInstance() { slot().reset(); }

void MainContent::changePanel(ContentView& page) {
    if (_current.get() == &page) return;
    auto previous = std::move(_current);
    _current = std::static_pointer_cast<ContentView>(page.shared_from_this());
    if (previous) previous->popBack();
    _current->popUp(*_container);
}

void MainContent::turnBack() {
    if (onTurnBack) onTurnBack();
}

}  // namespace GameBase::Main::view
