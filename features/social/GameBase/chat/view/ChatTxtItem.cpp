/*
 * Draws one chat line in the layout of its kind and runs its buttons. setChatVo stores the line,
 * then either refills the present skin or sets another layout, whose onInitView does the filling.
 * The buttons read _chatVo at the press, so a reused row acts for its new line without being bound
 * again.
 */
#include "features/social/GameBase/chat/view/ChatTxtItem.h"

#include <algorithm>
#include <cmath>

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatTitles.h"
#include "ui/common/uiComponents/Canvas.h"

namespace GameBase::chat::view {

ChatTxtItem::ChatTxtItem(std::shared_ptr<model::ChatVo> line) { setChatVo(std::move(line)); }

std::string ChatTxtItem::layoutOf(int32_t type) {
    // Kind 4 and unlisted numbers fall to layout 1.
    const int32_t n = type == TYPE_APPLY ? 3 : (type == TYPE_CALLHELP ? 2 : 1);
    return "chat/chat_item" + std::to_string(n) + ".ui";
}

void ChatTxtItem::setChatVo(std::shared_ptr<model::ChatVo> line) {
    if (!line) return;
    _chatVo = std::move(line);
    const std::string layout = layoutOf(_chatVo->type);
    // The same layout keeps its skin, with the fields already found and the buttons already bound.
    if (uiRPath() == layout && skin()) return fill();
    // These belong to the old skin. They are reset before setUiRPath because a layout the loader
    // holds is built at once, and fill would then run with stale fields and an mBound that leaves
    // the new buttons dead.
    _playNameColor = nullptr;
    _titles = nullptr;
    mBound = false;
    setUiRPath(layout);
}

void ChatTxtItem::onInitView() { fill(); }

void ChatTxtItem::fill() {
    // Without a skin the stored line waits for onInitView.
    if (!_chatVo || !skin()) return;
    const auto& line = *_chatVo;
    const std::string head = HEAD_PATH + std::to_string(line.iconId) + ".png";
    if (line.type == TYPE_NORMAL || line.type == TYPE_CALLHELP) {
        if (!_playNameColor) _playNameColor = t("_L_label_playername");
        if (auto* content = t("_L_label_content")) content->setFontName(FONT);
        if (_playNameColor) {
            _playNameColor->setFontName(FONT);
            _playNameColor->setColor(NAME_COLOR);
            _playNameColor->setText(line.title);
        }
        // Comes after the name is set, since the titles are placed by the measured width of its
        // text.
        ChatTitles::show(_titles, _playNameColor, line.accountId, line.faminlyId);
        setText("_L_label_content", line.text);
        setText("_L_label_time", line.timeStr());
        loadSingleAndFill("_L_bitmapex_head", head);
        if (line.type == TYPE_CALLHELP) {
            setText("_L_label_costnum", line.progressTxt);
            // A call that needs nothing (0 of 0) has an empty bar.
            const double share = std::isfinite(line.progressNum) ? std::clamp(line.progressNum, 0.0, 1.0) : 0.0;
            // A share of 0.25 gives a bar 40 wide; 1.5 is held at 1, so 160 is the most, and the
            // default NAN gives 0.
            if (auto* bar = c("_L_canvas_green")) bar->setWidth(share * PROGRESS_WIDTH);
            setText("_L_btn_help", line.confirmLabel);
            // Bound once for each skin, as fill runs again for every line the row takes; a false
            // result is tried again at the next fill.
            if (!mBound) mBound = bindTouchEvent("_L_btn_help", [this] { confirm(); });
            // Set both ways at each fill, because the line shown before may have left the button
            // hidden.
            if (auto* help = getChildDeeply("_L_btn_help")) help->setVisible(static_cast<bool>(line.confirmFunc));
        }
    } else if (line.type == TYPE_APPLY) {
        if (auto* name = t("_L_label_name")) name->setFontName(FONT);
        // For this kind the name label takes the line's text, not its title.
        setText("_L_label_name", line.text);
        setText("_L_label_time", line.timeStr());
        setText("_L_label_level", "Lv." + std::to_string(line.lev));
        loadSingleAndFill("_L_bitmapex_head", head);
        setText("_L_btn_accept", line.confirmLabel);
        setText("_L_btn_refuse", line.cancelLabel);
        if (!mBound)
            mBound = bindTouchEvent(
                "_L_btn_accept", [this] { confirm(); }, "_L_btn_refuse", [this] { cancel(); });
    }
}

void ChatTxtItem::confirm() {
    // A line without an action ignores the press.
    if (_chatVo && _chatVo->confirmFunc) _chatVo->confirmFunc(_chatVo->param);
}

void ChatTxtItem::cancel() {
    if (_chatVo && _chatVo->cancelFunc) _chatVo->cancelFunc(_chatVo->param);
}

}  // namespace GameBase::chat::view
