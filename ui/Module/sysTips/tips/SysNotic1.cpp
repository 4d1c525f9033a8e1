/*
 * Shows a two-line notice whose skin is put straight on the top layer. The constructor asks for
 * the layout, and initEventListener then looks up the controls, wires the button and adds the
 * mask. showNotic may come before that: it stores both texts, and they are shown once the skin
 * exists. A tap only detaches the skin, so the same one serves the next notice.
 */
#include "ui/Module/sysTips/tips/SysNotic1.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::sysTips::tips {

void SysNotic1::endSingleton() {
    // The skin hangs on the layer, not under this object, so it is detached before dispose.
    if (auto skin = this->skin()) skin->removeFromParent();
    dispose();
}

SysNotic1::SysNotic1() : PopContainer(0, 960, 640) { initLoad(); }

SysNotic1::~SysNotic1() = default;

void SysNotic1::initLoad() { setUiRPath(LAYOUT); }

void SysNotic1::onInitView() { initEventListener(); }

void SysNotic1::initEventListener() {
    if (!_skin) return;
    _txt2 = dynamic_cast<engine::text::TextField*>(getSkinChild("_txt2"));
    _btn = dynamic_cast<common::uiComponents::Scale9Button*>(getSkinChild("_btn"));
    _txt1 = dynamic_cast<engine::text::TextField*>(getSkinChild("_txt1"));
    if (_btn) {
        _btn->setText(Config::LanguageConfig::textOrNumber(TEXT_CONFIRM));
        mSubs += engine::events::onTap(*_btn, [this](engine::events::TouchEvent& e) { onTouch(&e); });
    }
    auto* stage = StageManager::StageProxy::GStage();
    const auto width = static_cast<int32_t>(stage ? stage->stageWidth() : StageManager::StageProxy::UI_WIDTH);
    const auto height = static_cast<int32_t>(stage ? stage->stageHeight() : StageManager::StageProxy::UI_HEIGHT);
    // Index 0 puts the mask behind the texts and the button. As a child of the skin it comes and
    // goes with the panel.
    _skin->addChildAt(GameBase::AssetsMgr::ColorImageMgr::getColorImage(
                          width, height, GameBase::AssetsMgr::ColorImageMgr::ALPHA_BLACK_D9),
                      0);
    // Replays a notice that came before the layout; the first line decides whether there is one.
    if (!_str1.empty()) showNotic(_str1, _str2);
}

void SysNotic1::showNotic(const std::string& text1, const std::string& text2) {
    _str1 = text1;
    _str2 = text2;
    // Without a skin the stored texts are all that is needed, as initEventListener calls this
    // again.
    if (!_skin) return;
    if (_txt1) _txt1->setText(text1);
    if (_txt2) _txt2->setText(text2);
    auto& layer = GameBase::LayerMgr::LayerMgr::TopLayer;
    if (layer && _skin->parent() != layer.get()) layer->addChild(_skin);
}

void SysNotic1::onTouch(engine::events::TouchEvent* event) {
    if (!_btn) return;
    auto& layer = GameBase::LayerMgr::LayerMgr::TopLayer;
    // The parent check makes a second tap harmless once the panel is off the layer.
    if (layer && _skin && _skin->parent() == layer.get()) layer->removeChild(_skin.get());
}

}  // namespace Module::sysTips::tips
