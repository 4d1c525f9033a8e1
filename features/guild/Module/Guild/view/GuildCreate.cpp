#include "features/guild/Module/Guild/view/GuildCreate.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/view/GuildView.h"
#include "platform/runtime/utils/Clock.h"
#include "textinput/controls/TextInput.h"
#include "ui/common/uiComponents/utils/FilterUtils.h"

namespace Module::Guild::view {

using Config::LanguageConfig;
using GameBase::GameMain::Model::EntryMgr;

namespace {

std::string tick(int32_t kind) { return "_N_canvas_creategou_" + std::to_string(kind); }
std::string emblem(int32_t icon) { return "_N_bitmapex_totem_" + std::to_string(icon); }
std::string mark(int32_t icon) { return "_N_canvas_logogou_" + std::to_string(icon); }
std::string sys(int32_t id) { return EntryMgr::getInstance()->getSysValue(id).toString(); }
// A plain number: no trailing zeros, no exponent for the sizes founding costs take.
std::string plain(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

GuildCreate::GuildCreate() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

void GuildCreate::onInitView() {
    const auto text = [](int32_t n) { return LanguageConfig::Get(n); };
    setText("_N_label_bg_1", text(1341));
    setText("_N_label_bg_2", text(1344));
    setText("_N_btn_creat_1", text(1343));
    setText("_N_label_membernum_1", text(1342) + sys(SYS_MEMBERS_1) + text(1345));
    setText("_N_label_membernum_2", text(1342) + sys(SYS_MEMBERS_2) + text(1345));
    const double cost1 = EntryMgr::getInstance()->getSysValue(SYS_COST_1).toNumber() / COST_UNIT;
    setText("_N_label_bg_3", text(216) + plain(cost1) + text(996));
    setText("_N_label_bg_4", text(216) + sys(SYS_COST_2));
    hide(tick(2));
    mKind = 1;
    for (int32_t i = 1; i <= EMBLEMS; ++i) hide(mark(i));
    auto* label = t("_N_label_createname_1");
    _txtInput.build(label, label ? label->parent() : nullptr, NAME_MAX_CHARS, false);
    _txtInput.reset(text(TEXT_PROMPT));
    if (label) label->setText("");
    _icon = 1;
    show(mark(1));
    bindTouchEvent("_N_btn_creat_1", [this] { createHandler(); });
    for (int32_t kind = 1; kind <= 2; ++kind)
        for (const std::string& target :
             {"_hitArea" + std::to_string(kind), "_N_canvas_bg_" + std::to_string(kind + 3), tick(kind)})
            bindTouchEvent(target, [this, kind] { chooseKind(kind); });
    for (int32_t i = 1; i <= EMBLEMS; ++i) {
        if (auto* picture = getChildDeeply(emblem(i))) picture->setTouchable(true);
        bindTouchEvent(emblem(i), [this, i] { chooseEmblem(i); });
    }
    checkSelected();
}

void GuildCreate::onActive() {
    auto* label = t("_N_label_createname_1");
    _txtInput.reset(LanguageConfig::Get(TEXT_PROMPT_AGAIN));
    if (!label) return;
    label->setText("");
    if (const auto& field = _txtInput.input()) {
        field->setX(label->x());
        field->setY(label->y());
    }
}

void GuildCreate::dispose() {
    _txtInput.dispose();
    ContentView::dispose();
}

void GuildCreate::chooseKind(int32_t kind) {
    if (kind == mKind || !layoutBuilt()) return;
    mKind = kind;
    show(tick(kind));
    hide(tick(3 - kind));
    checkSelected();
}

void GuildCreate::checkSelected() {
    for (int32_t i = 1; i <= EMBLEMS; ++i) {
        auto* picture = getChildDeeply(emblem(i));
        if (!picture) continue;
        if (mKind == 1 && i > PLAIN_EMBLEMS)
            ::common::uiComponents::utils::FilterUtils::setGray(picture);
        else
            picture->setFilter(nullptr);
    }
    chooseEmblem(mKind == 1 ? 1 : PLAIN_EMBLEMS + 1);
}

void GuildCreate::chooseEmblem(int32_t icon) {
    if (icon < 1 || icon > EMBLEMS || (icon > PLAIN_EMBLEMS && mKind != 2)) return;
    hide(mark(_icon));
    _icon = icon;
    show(mark(icon));
}

void GuildCreate::createHandler() {
    const std::string name = _txtInput.typed();
    if (name.empty()) {
        GameBase::Log::controller::Log::Add(LOG_NO_NAME, 1);
        return;
    }
    if (mSent && runtime::getTimer() - mSentAtMs < GuildView::SETTLE_MS) return;
    mSent = true;
    mSentAtMs = runtime::getTimer();
    controller::GuildController::getInstance()->send1134(mKind, name, _icon);
}

}  // namespace Module::Guild::view
