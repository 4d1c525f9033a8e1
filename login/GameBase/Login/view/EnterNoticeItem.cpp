/*
 * Keeps one notice record and fills the row's texts from it when the view is initialised; a
 * missing or null title shows as empty text.
 */
#include "login/GameBase/Login/view/EnterNoticeItem.h"

#include "core/Config/LanguageConfig.h"

namespace GameBase::Login::view {

EnterNoticeItem::EnterNoticeItem(runtime::Value record) : _data(std::move(record)) { setUiRPath(LAYOUT); }

void EnterNoticeItem::onInitView() {
    runtime::Value title = _data.get("title");
    setText("_txtTitle", title.isNullish() ? "" : title.toString());
    setText("_btnOpen", Config::LanguageConfig::Get(OPEN_TEXT));
}

}  // namespace GameBase::Login::view
