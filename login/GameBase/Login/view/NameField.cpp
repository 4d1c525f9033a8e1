/*
 * Builds a text input that covers a marker object, copying the marker's size and stage position.
 */
#include "login/GameBase/Login/view/NameField.h"

#include "display/display/DisplayObject.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"

namespace GameBase::Login::view {

std::shared_ptr<textinput::controls::TextInput> NameField::over(engine::display::DisplayObject* place,
                                                                const std::string& text, int32_t maxChars) {
    if (!place) return nullptr;
    auto field = std::make_shared<textinput::controls::TextInput>();
    field->setWidth(place->width());
    field->setHeight(place->height());
    auto& editor = field->textEditorProperties();
    editor.setProperty("fontSize", FONT_SIZE);
    editor.setProperty("color", COLOR);
    editor.setProperty("textAlign", std::string(ALIGN));
    field->setMaxChars(maxChars);
    field->setText(text);
    // The field is returned without being added to a parent here; that is left to the caller.
    placeAt(field.get(), place);
    return field;
}

void NameField::placeAt(textinput::controls::TextInput* field, engine::display::DisplayObject* place) {
    if (!field || !place) return;
    // The result is in stage coordinates, so it fits as x and y while the field's parent sits
    // unscaled at the stage origin. It is copied once: a marker that moves later needs another
    // call.
    runtime::Point p = place->localToGlobal(runtime::Point(0, 0));
    field->setX(p.x);
    field->setY(p.y);
}

}  // namespace GameBase::Login::view
