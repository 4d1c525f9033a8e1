/*
 * Fills one chat row from a ChatWorldVo. The line comes through the constructor or setChatVo, the
 * layout at a time of its own; both paths end in fill, which does nothing until both are there.
 */
#include "features/social/Module/ChatWorld/view/ChatWorldItem.h"

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/social/GameBase/chat/view/ChatTitles.h"
#include "features/social/GameBase/chat/view/ChatTxtItem.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"

namespace Module::ChatWorld::view {

ChatWorldItem::ChatWorldItem(std::shared_ptr<vo::ChatWorldVo> line) : _chatVo(std::move(line)) { setUiRPath(LAYOUT); }

void ChatWorldItem::onInitView() {
    if (auto* content = t("_L_label_content")) content->setFontName(FONT);
    _name = t("_L_label_playername");
    if (_name) {
        _name->setFontName(FONT);
        // The lift is relative to the current position, so running this twice on one label would
        // raise it by 8 instead of 4.
        _name->setY(_name->y() - NAME_LIFT);
    }
    fill();
}

void ChatWorldItem::setChatVo(std::shared_ptr<vo::ChatWorldVo> line) {
    // A null line is ignored, and the row goes on showing the previous one.
    if (!line) return;
    _chatVo = std::move(line);
    fill();
}

void ChatWorldItem::fill() {
    if (!_chatVo || !skin()) return;
    if (_name) {
        _name->setColor(NAME_COLOR);
        _name->setText(_chatVo->name);
        GameBase::chat::view::ChatTitles::show(_titles, _name, _chatVo->acc_id, _chatVo->faminlyId);
    }
    setText("_L_label_content", _chatVo->text);
    setText("_L_label_time", _chatVo->timeStr());
    loadSingleAndFill("_L_bitmapex_head",
                      GameBase::chat::view::ChatTxtItem::HEAD_PATH + std::to_string(_chatVo->icon) + ".png");
}

}  // namespace Module::ChatWorld::view
