/*
 * Builds a column of buttons from a list of labels and raises SELECTED with the position of the
 * one tapped. Each new set of labels discards the old buttons and builds fresh ones from the
 * public style, size and margin fields, so changes to those fields show only after the next
 * setBtnLabels. The tap subscriptions are kept together in mButtons and are dropped before the
 * buttons they belong to.
 */
#include "features/guild/Module/Guild/view/BtnListMenu.h"

#include "core/GameBase/AssetsMgr/ColorTextureMgr.h"
#include "display/events/Tap.h"
#include "platform/runtime/lang/Trace.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Textures.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"

namespace Module::Guild::view {

using ::common::uiComponents::Scale9Button;
using ::common::uiComponents::Scale9Textures;
namespace manager = ::common::uiComponents::manager;

namespace {

// A skin the style sheet or the UI atlas lacks gets a plain grey stand-in.
std::shared_ptr<Scale9Textures> skinOf(const std::string& name, const runtime::Rectangle& grid) {
    auto& textures = manager::TextureManager::instance();
    std::shared_ptr<engine::textures::Texture> texture;
    if (textures.uiAtls() && !name.empty()) texture = textures.getUiTexture(name);
    if (texture) return std::make_shared<Scale9Textures>(texture, grid);
    runtime::trace("[BtnListMenu] no skin \"" + name + "\" in the UI atlas");
    return std::make_shared<Scale9Textures>(GameBase::AssetsMgr::ColorTextureMgr::getColorTexture(4, 4, 0xFF606060),
                                            runtime::Rectangle(1, 1, 2, 2));
}

}  // namespace

// The background is added before any button, so the buttons added later are drawn over it.
BtnListMenu::BtnListMenu() : _bg(std::make_shared<::common::uiComponents::Canvas>()) {
    _bg->setStyle("Canvas");
    _bg->setAlpha(BG_ALPHA);
    addChild(_bg);
}

BtnListMenu::~BtnListMenu() { mButtons.clear(); }

void BtnListMenu::setBtnLabels(std::vector<std::string> labels) {
    _btnLabels = std::move(labels);
    layout();
}

void BtnListMenu::layout() {
    // The old taps go first, so no subscription is left on a button that is about to be disposed.
    mButtons.clear();
    for (auto& button : _btnList) {
        button->removeFromParent();
        button->dispose();
    }
    _btnList.clear();
    auto style = manager::CssManager::getStyleAs<manager::style::ButtonStyle>(btnStyle);
    const runtime::Rectangle grid = style ? style->rect : runtime::Rectangle(1, 1, 2, 2);
    for (size_t i = 0; i < _btnLabels.size(); ++i) {
        auto button = std::make_shared<Scale9Button>(skinOf(style ? style->upSkin : "", grid), "");
        button->setDownState(skinOf(style ? style->downSkin : "", grid));
        button->setFontName(FONT);
        button->setFontBold(true);
        button->setFontSize(btnFontSize);
        button->setFontColor(btnFontColor);
        button->setWidth(btnWidth);
        button->setHeight(btnHeight);
        button->setX(h_margin);
        // With the default sizes the third button (i = 2) sits at 10 + 2 * (50 + 5) = 120.
        button->setY(v_margin + static_cast<double>(i) * (btnHeight + v_grap));
        button->setText(_btnLabels[i]);
        // The index is copied into the handler, because the loop variable is gone by the time a
        // tap arrives.
        const int32_t index = static_cast<int32_t>(i);
        mButtons += engine::events::onTap(*button,
                                          [this, index] { dispatchEventWith(SELECTED, false, runtime::Value(index)); });
        addChild(button);
        _btnList.push_back(std::move(button));
    }
    // Without buttons there is no last one to measure, so the background keeps its present size.
    if (_btnList.empty()) return;
    const auto& last = *_btnList.back();
    // The last button marks the far corner: three buttons of default size give 20 + 110 + 20 = 150
    // wide and 120 + 50 + 10 = 180 high.
    _bg->setWidth(last.x() + last.width() + h_margin);
    _bg->setHeight(last.y() + last.height() + v_margin);
}

void BtnListMenu::dispose() {
    mButtons.clear();
    for (auto& button : _btnList) button->dispose();
    _btnList.clear();
    Sprite::dispose();
}

}  // namespace Module::Guild::view
