/*
 * Shows one mail in a pop-up and offers to delete or close it. The mail and the layout may arrive
 * in either order: showContent stores the mail and onInitView ends with updateView, so whichever
 * comes last fills the fields. The text scroller is made at the first fill and reused for later
 * mails.
 */
#include "features/social/Module/mail/view/component/MailContent.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/display/Image.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/model/vo/MailTitleInfo.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/TextScrollPanel.h"

namespace Module::mail::view::component {

using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;

MailContent::MailContent() : PopContainer(1, DEFAULT_WIDTH, DEFAULT_HEIGHT) {
    setKey(KEY);
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, KEY);
    setUiRPath(LAYOUT);
}

MailContent::~MailContent() { mTouches.clear(); }

void MailContent::onInitView() {
    // The mask is made once and put at index 0, behind the other children.
    if (!_mask) {
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(DEFAULT_WIDTH, DEFAULT_HEIGHT, MASK_COLOR);
        if (_mask) addChildAt(_mask, 0);
    }
    setText("_N_label_t_title", LanguageConfig::Get(TEXT_HEADING));
    setText("_N_btn_delete", LanguageConfig::Get(TEXT_DELETE));
    setText("_N_btn_close", LanguageConfig::Get(TEXT_CLOSE));
    // Cleared first, so building again does not leave two listeners on a button.
    mTouches.clear();
    if (auto* close = getChildDeeply("_N_btn_close"))
        mTouches += engine::events::onTap(*close, [this] { closeHandler(); });
    if (auto* remove = getChildDeeply("_N_btn_delete"))
        mTouches += engine::events::onTap(*remove, [this](engine::events::TouchEvent& e) {
            e.stopImmediatePropagation();
            deleteMail();
        });
    updateView();
}

void MailContent::showContent(std::shared_ptr<model::vo::MailTitleInfo> info) {
    if (!isPop()) setIsPop(true);
    _mailInfo = std::move(info);
    updateView();
}

void MailContent::updateView() {
    if (!skin() || !_mailInfo) return;
    setText("_N_label_time", _mailInfo->mailDateStr);
    setText("_N_label_title", _mailInfo->mailTitle);
    if (!_textScroller) {
        auto* label = t("_N_label_content");
        if (!label) return;
        // The label gives the scroller its size and font size, and is emptied so that its layout
        // text does not show.
        label->setText("");
        _contentSize = static_cast<int32_t>(label->fontSize());
        _textScroller = ::common::uiComponents::SimpleScroller::create<::common::uiComponents::TextScrollPanel>(
            static_cast<int32_t>(label->width()), static_cast<int32_t>(label->height()), label);
    }
    // If the text cannot be built, the error is logged and the date and title stay on screen; a
    // standard exception does not escape into the touch handling that opened the mail.
    try {
        _textScroller->createView(_mailInfo->mailContent, _contentSize, FONT, TEXT_COLOR);
    } catch (const std::exception& e) {
        GameBase::Log::controller::Log::Add(std::string("MailContent: the mail's text is not shown: ") + e.what(),
                                            GameBase::Log::controller::Log::ERROR);
    }
}

void MailContent::deleteMail() {
    if (_mailInfo) control::MailSocketCtrl::getInstance()->deleteMail(_mailInfo->mailId);
    // Closes at once, without waiting for the server's answer, and even when no mail is held.
    setIsPop(false);
}

void MailContent::closeHandler() { setIsPop(false); }

void MailContent::dispose() {
    mTouches.clear();
    // The scroller was built on a label of the layout, so it is disposed before the base takes the
    // pop-up down.
    if (auto scroller = std::move(_textScroller)) scroller->dispose();
    _textScroller.reset();
    PopContainer::dispose();
    if (auto mask = std::move(_mask)) mask->removeFromParent(true);
    _mask.reset();
}

}  // namespace Module::mail::view::component
