/*
 * Fills the guide dialog from its layout and moves it on and off the guide layer. Text may arrive
 * before the layout exists: it is stored, and onInitView shows it once the labels can be found.
 * Show fades the dialog in but takes it away at once. The background is switched separately by
 * ShowBg, so the dialog can stand with or without it.
 */
#include "features/guide/GameBase/NewerGuide/view/GuideDialogView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/animation/Juggler.h"
#include "display/animation/Tween.h"
#include "display/core/Engine.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"

namespace GameBase::NewerGuide::view {

using GameBase::LayerMgr::LayerMgr;
using WindowMgr::model::PopKey;
using WindowMgr::model::PopManager;

namespace {

constexpr int32_t STAGE_WIDTH = 640;
constexpr int32_t STAGE_HEIGHT = 960;

// Drops brackets and double quotes but keeps commas and spaces, so "[7,Mia]" becomes "7,Mia",
// ready to be split at the comma.
std::string withoutMarks(std::string text) {
    std::string out;
    for (char c : text)
        if (c != '[' && c != ']' && c != '"') out.push_back(c);
    return out;
}

}  // namespace

GuideDialogView::GuideDialogView() : PopContainer(1, STAGE_WIDTH, STAGE_HEIGHT) {
    PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, PopKey::NEWER_GUIDE_DIALOG);
    _Bg = AssetsMgr::ColorImageMgr::getColorImage(STAGE_WIDTH, STAGE_HEIGHT, AssetsMgr::ColorImageMgr::ALPHA_WHITE_01);
    setUiRPath(LAYOUT);
}

GuideDialogView::~GuideDialogView() = default;

void GuideDialogView::onInitView() {
    if (auto* hint = find<engine::text::TextField>("_N_Label_djjx_1"))
        hint->setText(Config::LanguageConfig::Get(TEXT_HINT));
    const std::string who =
        withoutMarks(GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_CHARACTER).toString());
    // "7,Mia" gives portrait "7" and name "Mia". Without a comma the whole value is the portrait
    // and the name is empty.
    const size_t comma = who.find(',');
    const std::string portrait = who.substr(0, comma);
    const std::string name = comma == std::string::npos ? "" : who.substr(comma + 1);
    if (!portrait.empty()) loadSingleAndFill("_L_BitmapEx_imgL_1", PORTRAIT_PATH + portrait + ".png");
    if (auto* label = find<engine::text::TextField>("_N_Label_npc_1")) label->setText(name);
    if (auto* right = find<engine::display::DisplayObject>("_L_BitmapEx_imgR_1")) right->setVisible(false);
    if (mHasText) showText();
}

void GuideDialogView::SetDialogTxt(const std::string& text) {
    _DialogTxt = text;
    // A flag of its own, because an empty text is also a text to show and could not be told from
    // "none set yet".
    mHasText = true;
    if (skin()) showText();
}

void GuideDialogView::showText() {
    if (!mText) {
        auto* label = find<engine::text::TextField>("_N_Label_talk_1");
        // Returning with mText still null lets the next call try again.
        if (!label || !label->parent()) return;
        // Read before create() is handed the label, so the limit is the width the layout gave it.
        const double width = label->width();
        mText = ::common::Consts::ColorTxt::create(label, TEXT_GAP);
        if (width > 0) mText->_maxWidth = width;
    }
    mText->setTxt(_DialogTxt);
}

void GuideDialogView::Show(bool value) {
    // Ends a fade still running before the dialog is shown again or removed, so two tweens never
    // drive the alpha together.
    mFade.clear();
    if (!value) {
        removeFromParent();
        return;
    }
    if (!LayerMgr::GuideLayer) return;
    LayerMgr::GuideLayer->addChild(std::static_pointer_cast<engine::display::DisplayObject>(shared_from_this()));
    setAlpha(0);
    // Without a juggler nothing would advance the fade and the dialog would stay at alpha 0, so it
    // becomes opaque at once.
    auto* juggler = engine::core::Engine::juggler();
    if (!juggler) {
        setAlpha(1);
        return;
    }
    auto tween = std::make_shared<engine::animation::Tween>(shared_from_this(), FADE_SECONDS);
    tween->fadeTo(1);
    mFade += juggler->add(tween);
}

void GuideDialogView::ShowBg(bool value) {
    if (!_Bg) return;
    if (value) {
        // Index 0 puts the background behind the dialog's other children.
        addChildAt(_Bg, 0);
    } else {
        _Bg->removeFromParent();
    }
}

void GuideDialogView::dispose() {
    mFade.clear();
    removeFromParent();
    // After ShowBg(false) the background is no child of the dialog, so it is disposed of here by
    // hand.
    if (_Bg) {
        _Bg->removeFromParent();
        _Bg->dispose();
        _Bg.reset();
    }
    mText.reset();
    PopContainer::dispose();
}

}  // namespace GameBase::NewerGuide::view
