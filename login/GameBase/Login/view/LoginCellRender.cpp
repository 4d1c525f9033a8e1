/*
 * Fills a server cell from a record; the record and the skin may arrive in either order, and
 * setValue runs after each and writes once both are there.
 */
#include "login/GameBase/Login/view/LoginCellRender.h"

#include "display/text/TextField.h"
#include "login/GameBase/Login/model/LoginProxy.h"

namespace GameBase::Login::view {

LoginCellRender::LoginCellRender() { setUiRPath(LAYOUT); }

void LoginCellRender::setData(const runtime::Value& record) {
    _data = record;
    setValue();
}

void LoginCellRender::onInitView() {
    auto* name = t(NAME_LABEL);
    auto* state = t(STATE_LABEL);
    if (name) {
        name->setFontName(NAME_FONT);
        name->setTouchable(false);
        // A blank stands in the label until a record arrives.
        name->setText(" ");
    }
    if (state) {
        state->setTouchable(false);
        state->setText(" ");
    }
    setValue();
}

void LoginCellRender::setValue() {
    if (_data.isNullish() || !_skin) return;
    if (auto* name = t(NAME_LABEL)) name->setText(_data.get("name").toString());
    if (auto* state = t(STATE_LABEL))
        state->setText(model::LoginProxy::instance()->getState(_data.get("online_state").toInt()));
}

void LoginCellRender::dispose() {
    // This reference keeps the skin alive through BaseView::dispose, so that it can still be
    // detached and disposed afterwards.
    auto skin = _skin;
    BaseView::dispose();
    if (skin) {
        skin->removeFromParent();
        skin->dispose();
    }
    _skin.reset();
}

}  // namespace GameBase::Login::view
