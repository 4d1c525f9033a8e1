/*
 * Turns the loose options into the platform's typed ones before the base class is built, leaving
 * the other options at their defaults.
 */
#include "textinput/text/StageTextField.h"

namespace textinput::text {

namespace {
runtime::StageTextInitOptions optionsOf(const runtime::Value& initOptions) {
    runtime::StageTextInitOptions options;
    options.multiline = initOptions.has("multiline") && initOptions.get("multiline").toBoolean();
    return options;
}
}  // namespace

StageTextField::StageTextField(const runtime::Value& initOptions) : runtime::StageText(optionsOf(initOptions)) {}

}  // namespace textinput::text
