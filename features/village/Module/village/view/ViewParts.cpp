#include "features/village/Module/village/view/ViewParts.h"

#include <algorithm>

#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::village::view {

void putText(engine::text::TextField* field, const std::string& text) {
    if (field) field->setText(text);
}

void putText(engine::text::TextField* field, const std::string& text, uint32_t color) {
    if (!field) return;
    field->setText(text);
    field->setColor(color);
}

bool hasId(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void drawBackdrop(std::shared_ptr<engine::display::Image>& image, engine::display::Sprite* skin, uint32_t color) {
    using GameBase::WindowMgr::view::PopContainer;
    if (image || !skin) return;
    auto* stage = StageManager::StageProxy::GStage();
    image = GameBase::AssetsMgr::ColorImageMgr::getColorImage(
        stage ? stage->stageWidth() : PopContainer::DEFAULT_WIDTH,
        stage ? stage->stageHeight() : PopContainer::DEFAULT_HEIGHT, color);
    if (image) skin->addChildAt(image, 0);
}

void fillOnce(GameBase::WindowMgr::view::ModuleBaseView& view, ::common::uiComponents::BitmapEx* target,
              const std::string& path, std::string& shown) {
    if (!target || shown == path) return;
    shown = path;
    view.loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(target->shared_from_this()), path);
}

void warnTip(const std::string& text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME, runtime::Value(text), true,
                                                       -1, -1);
}

}  // namespace Module::village::view
