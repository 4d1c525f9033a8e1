#pragma once
// What the home page asks the tasks: to fill its task line and background.
// Without an answer nothing ever fills the line: it is hidden rather than left
// an empty bar.
#include "display/display/DisplayObject.h"
#include "display/text/TextField.h"
#include "services/common/Seams/Seam.h"

namespace Module::mainpage::controller {

struct MainpageTaskAsks {
    static constexpr const char* NAME = "MainpageTaskAsks";
    virtual ~MainpageTaskAsks() = default;
    virtual void taskViewInit(engine::text::TextField* text, engine::display::DisplayObject* background) {
        common::Seams::unanswered(NAME, "taskViewInit");
        if (text) text->setVisible(false);
        if (background) background->setVisible(false);
    }
};

}  // namespace Module::mainpage::controller
