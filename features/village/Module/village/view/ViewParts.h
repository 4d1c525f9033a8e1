#pragma once
// What the village windows share: reading the wire's small integers, putting
// texts, the dimming backdrop under a skin, and a picture filled once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Nullable.h"

namespace engine::display {
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace GameBase::WindowMgr::view {
class ModuleBaseView;
}

namespace Module::village::view {

// The value of a wire field, 0 when absent.
template <class T>
int32_t val(const runtime::Nullable<T>& field) {
    return field.has_value() ? static_cast<int32_t>(field->value) : 0;
}

void putText(engine::text::TextField* field, const std::string& text);
void putText(engine::text::TextField* field, const std::string& text, uint32_t color);
bool hasId(const std::vector<int32_t>& list, int32_t id);
// Makes the stage-sized backdrop in `color` once and lays it under the skin.
void drawBackdrop(std::shared_ptr<engine::display::Image>& image, engine::display::Sprite* skin, uint32_t color);
// Fills the picture from `path` unless `shown` says it already shows it; the
// refreshes that follow then load nothing.
void fillOnce(GameBase::WindowMgr::view::ModuleBaseView& view, ::common::uiComponents::BitmapEx* target,
              const std::string& path, std::string& shown);
// The warning tip with a text.
void warnTip(const std::string& text);

}  // namespace Module::village::view
