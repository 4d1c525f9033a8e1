/*
 * Draws one mail as a list row and sends its deletion. The constructor builds the skin and binds
 * the button once; setMailInfo then swaps the record and repaints what depends on it, so one cell
 * can serve many mails in turn.
 */
#include "features/social/Module/mail/view/component/MailCell.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/model/vo/MailTitleInfo.h"

namespace Module::mail::view::component {

using Config::LanguageConfig;
using model::vo::MailTitleInfo;

MailCell::MailCell() {
    _atlasName = ATLAS;
    _skin = getClassSprite(TEMPLATE);
    // Without the layout class the row stays empty: no listener is bound, and updateView returns
    // at once.
    if (!_skin) return;
    addChild(_skin);
    setText(DELETE_BUTTON, LanguageConfig::Get(TEXT_DELETE));
    // Bound here, once: a row refilled by the list keeps this one listener.
    if (auto* button = getChildDeeply(DELETE_BUTTON))
        mDelete = engine::events::onTap(*button, [this](engine::events::TouchEvent& e) {
            // The list must not take this touch as a pick.
            e.stopImmediatePropagation();
            deleteMail();
        });
}

MailCell::~MailCell() { mDelete.cancel(); }

void MailCell::setMailInfo(std::shared_ptr<MailTitleInfo> info) {
    _mailInfo = std::move(info);
    updateView();
}

void MailCell::updateView() {
    if (!_mailInfo || !_skin) return;
    // Only 1 counts as read; a status of 0 or 2 paints the row as unread.
    const bool read = _mailInfo->readStatus == 1;
    // Type 2 gets the notice text; every other type, 0 included, gets the report text.
    setText("_N_label_type",
            LanguageConfig::Get(_mailInfo->mailType == MailTitleInfo::MAIL_TYPE_NOTICE ? TEXT_NOTICE : TEXT_REPORT));
    setText("_N_label_title", _mailInfo->mailTitle);
    setText("_N_label_time", _mailInfo->mailDateStr);
    for (const char* name : {"_N_label_type", "_N_label_time"})
        if (auto* label = t(name)) label->setColor(read ? READ_COLOR : UNREAD_COLOR);
    if (auto* title = t("_N_label_title")) title->setColor(read ? READ_TITLE_COLOR : UNREAD_COLOR);
    setTextureByName(ENVELOPE, read ? READ_ENVELOPE : UNREAD_ENVELOPE);
    // The envelope's height changes along with its texture: y is 9 when read and 25 when unread.
    if (auto* envelope = getChildDeeply(ENVELOPE)) envelope->setY(read ? READ_ENVELOPE_Y : UNREAD_ENVELOPE_Y);
    // An unread mail cannot be deleted from its row.
    if (auto* button = getChildDeeply(DELETE_BUTTON)) button->setVisible(read);
}

void MailCell::deleteMail() {
    // The id is looked up at touch time, so a refilled row deletes the mail it shows now.
    if (_mailInfo) control::MailSocketCtrl::getInstance()->deleteMail(_mailInfo->mailId);
}

void MailCell::dispose() {
    mDelete.cancel();
    SimpleListCell::dispose();
}

}  // namespace Module::mail::view::component
