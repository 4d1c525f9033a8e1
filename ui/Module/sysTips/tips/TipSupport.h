#pragma once
// Small helpers the tips share.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine::display {
class DisplayObject;
class Image;
}  // namespace engine::display
namespace engine::text {
class TextField;
}

namespace Module::sysTips::tips {

// Traced and written to the error log.
void tipError(const std::string& line);
// A solid image of the colour over the whole engine stage (null without a stage).
std::shared_ptr<engine::display::Image> dimmingImage(uint32_t argb);
// Sets the text (and the colour when given) of a text field; nothing for null.
void showText(engine::text::TextField* field, const std::string& text, std::optional<uint32_t> color = std::nullopt);

}  // namespace Module::sysTips::tips
