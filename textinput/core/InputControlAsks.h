#pragma once
// The text renderer and editor a text control makes when it has none of its
// own. Unprovided, the bitmap-font renderer and the stage-text editor (the
// control decides); a test or an edition may provide others.
#include <memory>

#include "services/common/Seams/Seam.h"

namespace textinput::core {

class ITextEditor;
class ITextRenderer;

struct InputControlAsks {
    static constexpr const char* NAME = "InputControlAsks";
    virtual ~InputControlAsks() = default;

    virtual std::shared_ptr<ITextRenderer> textRenderer() {
        common::Seams::unanswered(NAME, "textRenderer");
        return nullptr;
    }
    virtual std::shared_ptr<ITextEditor> textEditor() {
        common::Seams::unanswered(NAME, "textEditor");
        return nullptr;
    }
};

}  // namespace textinput::core
