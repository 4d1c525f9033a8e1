/*
 * Runs the contact form from showing to closing. showView puts the view on the tips layer and sets
 * the layout, onInitView finds the labels and buttons and lays the inputs over the labels, and a
 * tap on either button ends in destroy. Both showView and onInitView call initMask and addEvent,
 * so these two must stay repeatable.
 */
#include "mainscreen/GameBase/vip/view/VipMemberView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Tap.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/text/BitmapFontTextFormat.h"

namespace GameBase::vip::view {

using GameBase::LayerMgr::LayerMgr;

// The tap handlers hold a bare this, so they must end before the view does.
VipMemberView::~VipMemberView() { mButtonSubs.clear(); }

void VipMemberView::showView() {
    // shared_from_this needs the view to be owned by a shared_ptr before showView is called.
    if (LayerMgr::TipsLayer)
        LayerMgr::TipsLayer->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    _atlasName = "main";
    setUiRPath(LAYOUT);
    // While the skin is not there yet the buttons are null and addEvent binds nothing; onInitView
    // repeats both calls once it has looked them up.
    initMask();
    addEvent();
}

void VipMemberView::onInitView() {
    m_qq_txt = t("_N_label_QQ_info");
    m_tel_txt = t("_N_label_tel_info");
    m_yes_btn = q("_N_btn_yes");
    m_no_btn = q("_N_btn_no");
    // The labels stay in the layout without text, because makeInput takes each input's position
    // and size from them.
    clearTxt({t("_N_label_QQ_info"), t("_N_label_tel_info")});
    m_qq_input = makeInput(m_qq_txt, TEXT_QQ_HINT);
    m_tel_input = makeInput(m_tel_txt, TEXT_TEL_HINT);
    initMask();
    addEvent();
}

// The hint is the input's prompt, so it never becomes the typed value.
std::shared_ptr<textinput::controls::TextInput> VipMemberView::makeInput(engine::display::DisplayObject* place,
                                                                          int32_t hint) {
    auto input = std::make_shared<textinput::controls::TextInput>();
    input->setPrompt(Config::LanguageConfig::Get(hint));
    input->setMaxChars(MAX_CHARS);
    // Together with the length limit this allows at most 15 digits, so a plus sign or a dash
    // cannot be typed.
    input->setRestrict(DIGITS);
    auto& editor = input->textEditorProperties();
    editor.setProperty("fontSize", FONT_SIZE);
    editor.setProperty("color", COLOR);
    editor.setProperty("textAlign", std::string("center"));
    auto& prompt = input->promptProperties();
    prompt.setProperty("fontSize", FONT_SIZE);
    prompt.setProperty("color", COLOR);
    // The prompt is bitmap-font text: without a format it draws nothing and the
    // hint would not show.
    if (auto font = engine::text::TextField::getBitmapFont(PROMPT_FONT))
        prompt.setProperty("textFormat", std::make_shared<textinput::text::BitmapFontTextFormat>(font, FONT_SIZE, COLOR, "center"));
    if (place) {
        runtime::Point p = place->localToGlobal(runtime::Point(0, 0));
        input->setX(p.x);
        input->setY(p.y + 5);
        input->setWidth(place->width());
        input->setHeight(place->height());
    }
    if (_skin) _skin->addChild(input);
    return input;
}

void VipMemberView::initMask() {
    // The mask is made once, in the size of the stage or in the default UI size when there is no
    // stage. Later calls only put it on the layer again.
    if (!m_mask) {
        auto* stage = StageManager::StageProxy::GStage();
        const int32_t w = stage ? static_cast<int32_t>(stage->stageWidth()) : StageManager::StageProxy::UI_WIDTH;
        const int32_t h = stage ? static_cast<int32_t>(stage->stageHeight()) : StageManager::StageProxy::UI_HEIGHT;
        m_mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(w, h, MASK_COLOR);
        if (!m_mask) return;
        m_mask->setAlpha(MASK_ALPHA);
        // A tap beside the form lands on the mask and not on what lies below it.
        m_mask->setTouchable(true);
    }
    // Index 0 keeps the mask under the form, which was added to the same layer.
    if (LayerMgr::TipsLayer) LayerMgr::TipsLayer->addChildAt(m_mask, 0);
}

void VipMemberView::addEvent() {
    // Dropping the old handlers first keeps one handler per button; with two, a single tap on Yes
    // would send the request twice.
    removeEvent();
    for (auto* button : {m_yes_btn, m_no_btn})
        if (button)
            mButtonSubs += engine::events::onTap(*button, [this](engine::events::TouchEvent& e) { onTouchHandle(&e); });
}

void VipMemberView::removeEvent() { mButtonSubs.clear(); }

void VipMemberView::onTouchHandle(engine::events::TouchEvent* event) {
    // The current target is the button the handler was bound to, even when the touch began on a
    // child of it.
    auto* button = event ? dynamic_cast<engine::display::DisplayObject*>(event->currentTarget()) : nullptr;
    if (!button) return;
    if (button == m_yes_btn)
        model::VipManager::getInstance()->reqSaveHighVIPInfo(m_qq_input ? m_qq_input->text() : "",
                                                             m_tel_input ? m_tel_input->text() : "");
    // Both buttons close the form, and Yes does so without waiting for an answer to its request.
    destroy();
}

void VipMemberView::destroy() {
    // Off the stage there is nothing to take down, so a second call does nothing.
    if (!stage()) return;
    removeEvent();
    if (m_mask && m_mask->parent()) m_mask->parent()->removeChild(m_mask.get());
    // This comes last because the parent may hold the last reference to the view; no member may be
    // used after it.
    if (parent()) parent()->removeChild(this);
}

}  // namespace GameBase::vip::view
