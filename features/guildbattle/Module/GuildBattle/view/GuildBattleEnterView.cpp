/*
 * Fills the rules page with its texts and lets its button raise the event that opens the
 * information page, with that page's key as payload.
 */
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEnterView.h"

#include "core/Config/LanguageConfig.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::GuildBattle::view {

using Config::LanguageConfig;

GuildBattleEnterView::GuildBattleEnterView() {
    setKey(KEY);
    hasReturnBtn = true;
    isShowContentBg = true;
    setUiRPath(LAYOUT);
}

void GuildBattleEnterView::onInitView() {
    // Labels count from 1 and texts from TEXT_FIRST_RULE: i = 0 puts text 1547 into label 1, i = 5
    // puts 1552 into label 6.
    for (int32_t i = 0; i < RULE_LINES; ++i)
        setText("_N_label_content_" + std::to_string(i + 1), LanguageConfig::Get(TEXT_FIRST_RULE + i));
    _btn = b("_N_btn");
    setText("_N_btn", LanguageConfig::Get(TEXT_BUTTON));
    bindTouchEvent("_N_btn", [this] { toubtn(); });
}

void GuildBattleEnterView::toubtn() {
    ::common::Events::GameDispatcher::sendNotify(INFO_CONTENT_EVENT, runtime::Value(INFO_KEY));
}

}  // namespace Module::GuildBattle::view
