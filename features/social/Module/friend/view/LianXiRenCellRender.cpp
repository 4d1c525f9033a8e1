/*
 * Fills one row from a record and turns taps on its two buttons into requests. The record and the
 * layout may come in either order: setData stores the record and draws only if the skin exists,
 * and onInitView draws a record that was already waiting. A tap goes through onButton, which takes
 * the id from that stored record and hands it to FriendRequest. The tap itself does not change the
 * button; updateView and setTiLiState do.
 */
#include "features/social/Module/friend/view/LianXiRenCellRender.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/social/Module/ButtonState.h"
#include "features/social/Module/friend/request/FriendRequest.h"

namespace Module::friend_::view {

using Config::LanguageConfig;
using Module::social::buttonEnabled;
using Module::social::setButtonEnabled;

LianXiRenCellRender::LianXiRenCellRender() { setUiRPath(LAYOUT); }

LianXiRenCellRender::~LianXiRenCellRender() { mButtons.clear(); }

void LianXiRenCellRender::setData(const runtime::Value& value) {
    _data = value;
    if (skin()) updateView();
}

void LianXiRenCellRender::onInitView() {
    setText("_L_label_rytext", LanguageConfig::Get(TEXT_QUEUE));
    setText(GIVE_BUTTON, LanguageConfig::Get(TEXT_GIVE));
    setText(TAKE_BUTTON, LanguageConfig::Get(TEXT_TAKE));
    if (auto* name = t("_L_label_nametext")) name->setFontName(FONT);
    // These children would otherwise be the target of a tap that is meant for the row.
    for (const char* quiet : {"_L_label_nametext", "_L_icon_txicon", "_L_label_lvtext", "_L_label_rynumtext",
                              "_L_cavas_txk", "_L_cavas_rongyu", "_L_label_rytext"})
        if (auto* child = getChildDeeply(quiet)) child->setTouchable(false);
    addEvent();
    if (!_data.isNull()) updateView();
}

void LianXiRenCellRender::updateView() {
    if (!skin() || !_data.isMap()) return;
    loadSingleAndFill("_L_icon_txicon", HEAD_PATH + std::to_string(_data.get("head").toInt()) + ".png");
    setText("_L_label_nametext", _data.get("nameTxt").toString());
    setText("_L_label_lvtext", "Lv." + std::to_string(_data.get("level").toInt()));
    setText("_L_label_rynumtext", std::to_string(_data.get("queue").toInt()));
    // The two flags read in opposite senses: zengSong 0 enables giving, lingQu 1 enables taking.
    // With both at 1, only the take button is enabled.
    setButtonEnabled(getChildDeeply(GIVE_BUTTON), _data.get("zengSong").toInt() == 0);
    setButtonEnabled(getChildDeeply(TAKE_BUTTON), _data.get("lingQu").toInt() == 1);
}

void LianXiRenCellRender::setTiLiState(int32_t type, int32_t state) {
    // A type other than GIVE or TAKE changes nothing. The record keeps its old flags, so a later
    // updateView sets the buttons from those again.
    const char* name = type == GIVE ? GIVE_BUTTON : type == TAKE ? TAKE_BUTTON : nullptr;
    if (name) setButtonEnabled(getChildDeeply(name), state == 1);
}

bool LianXiRenCellRender::buttonEnabled(int32_t type) const {
    return Module::social::buttonEnabled(getChildDeeply(type == GIVE ? GIVE_BUTTON : TAKE_BUTTON));
}

void LianXiRenCellRender::addEvent() {
    // Clearing first lets addEvent be called again without a second handler on each button, which
    // would send one tap's request twice.
    delEvent();
    for (int32_t type : {GIVE, TAKE})
        if (auto* button = getChildDeeply(type == GIVE ? GIVE_BUTTON : TAKE_BUTTON))
            mButtons += engine::events::onTap(
                *button, [this, type](engine::events::TouchEvent& event) { onButton(type, event); });
}

void LianXiRenCellRender::delEvent() { mButtons.clear(); }

void LianXiRenCellRender::onButton(int32_t type, engine::events::TouchEvent& event) {
    // The row's list must not take this tap as a pick.
    event.stopImmediatePropagation();
    // The event is already stopped at this point, so a tap on a disabled button does not pick the
    // row either.
    if (!_data.isMap() || !buttonEnabled(type)) return;
    const int32_t id = _data.get("id").toInt();
    auto request = request::FriendRequest::instance();
    if (type == GIVE)
        request->zengSong(id);
    else
        request->lingQu(id);
}

void LianXiRenCellRender::dispose() {
    delEvent();
    ModuleBaseView::dispose();
}

}  // namespace Module::friend_::view
