#pragma once
// Small text helpers the level-up and breakthrough pages share.
#include <cstdint>
#include <string>

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Value.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::YingLingNew::YLShengJi::view {

inline void putText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

// The captions of an alert's OK and Cancel buttons, from the text table.
inline runtime::Value alertLabels(int32_t ok, int32_t cancel) {
    using ::common::uiComponents::Alert;
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(ok)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(Config::LanguageConfig::Get(cancel)));
    return labels;
}

}  // namespace Module::YingLingNew::YLShengJi::view
