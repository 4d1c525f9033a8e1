/*
 * Gives the tips shared helpers for reporting errors, making a stage-sized colour image and
 * filling text fields; they keep no state between calls.
 */
#include "ui/Module/sysTips/tips/TipSupport.h"

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "platform/runtime/lang/Trace.h"

namespace Module::sysTips::tips {

void tipError(const std::string& line) {
    runtime::trace(line);
    GameBase::Log::controller::SLOG::ERROR(line);
}

std::shared_ptr<engine::display::Image> dimmingImage(uint32_t argb) {
    auto* stage = StageManager::StageProxy::GStage();
    if (!stage) return nullptr;
    // The stage size is read at each call, with fractions cut off, so an image made earlier does
    // not follow a later resize.
    return GameBase::AssetsMgr::ColorImageMgr::getColorImage(static_cast<int32_t>(stage->stageWidth()),
                                                             static_cast<int32_t>(stage->stageHeight()), argb);
}

void showText(engine::text::TextField* field, const std::string& text, std::optional<uint32_t> color) {
    if (!field) return;
    field->setText(text);
    // Tests whether a colour was given, not its value, so black (0) is applied too.
    if (color) field->setColor(*color);
}

}  // namespace Module::sysTips::tips
