#pragma once
// A tower page in its smallest form: a content page under its window key
// whose skin, until its layout comes, is an empty sheet the content area can
// show (and that may host panels).
#include <cstdint>

#include "mainscreen/GameBase/Main/view/ContentView.h"

namespace Module::tower {

class SheetPage : public GameBase::Main::view::ContentView {
protected:
    explicit SheetPage(int32_t key);
};

}  // namespace Module::tower
