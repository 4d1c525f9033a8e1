#pragma once
// The tips and alerts the skill and talent pages show.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Value.h"

namespace engine::display {
class DisplayObject;
}

namespace Module::skill::view {

// The modal warning tip with text `text` of the text table.
void warnTip(int32_t text);
// The OK-only alert of text `text` (not modal, 370 × 200).
void notice(int32_t text);
// The captions of a confirmation's OK and Cancel buttons, from the text table.
runtime::Value alertLabels(int32_t ok, int32_t cancel);
// Sets the text of a text field; anything else (or none) is left alone.
void putText(engine::display::DisplayObject* field, const std::string& text);

}  // namespace Module::skill::view
