/*
 * Looks up numbered texts in the language table and hands them to the tip manager or the alert,
 * and builds the caption data for questions with OK and Cancel.
 */
#include "features/skill/Module/skill/view/TalentTips.h"

#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::skill::view {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;

void warnTip(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(LanguageConfig::Get(text)), true, -1, -1);
}

void notice(int32_t text) { Alert::show(LanguageConfig::Get(text), Alert::OK, nullptr, false, 370, 200); }

// The caller may add keys of its own to the returned object, as the talent page does with "pay",
// which it reads back from the close event.
runtime::Value alertLabels(int32_t ok, int32_t cancel) {
    auto labels = runtime::Value::object();
    labels.set(Alert::OK_LABEL_KEY, runtime::Value(LanguageConfig::Get(ok)));
    labels.set(Alert::CANCEL_LABEL_KEY, runtime::Value(LanguageConfig::Get(cancel)));
    return labels;
}

// The cast of a null pointer gives null, so the result of a failed child lookup can be passed
// straight in.
void putText(engine::display::DisplayObject* field, const std::string& text) {
    if (auto* tf = dynamic_cast<engine::text::TextField*>(field)) tf->setText(text);
}

}  // namespace Module::skill::view
