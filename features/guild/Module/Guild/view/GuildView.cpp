/*
 * Shows the player's guild and turns its buttons into notifications or requests. onInitView
 * creates the notice field, binds the buttons, sends request 1110 and sets the captions.
 * updateGuildInfo draws what GuildManager holds: at the end of onInitView, at every showing, and
 * on GUILD_INFO_CHANGE while the page is out of the pool. It also decides from the member's post
 * whether the notice can be edited, which toNoticHandler then checks and sends.
 */
#include "features/guild/Module/Guild/view/GuildView.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "platform/runtime/lang/Utf8.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"

namespace Module::Guild::view {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using controller::GuildController;
using GameBase::WindowMgr::model::PopKey;
using model::GuildManager;
using model::num;
using model::text;

GuildView::GuildView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildView::~GuildView() { mInfoChange.cancel(); }

void GuildView::onInitView() {
    for (const char* name : {"_N_label_guildname", "_N_label_leadername"})
        if (auto* label = t(name)) label->setFontName(FONT);
    // The field takes its place and size from this canvas. Without the canvas there is no field,
    // so later code tests _noticInput before using it.
    if (auto* place = getChildDeeply("_N_canvas_bg_11")) {
        _noticInput = std::make_shared<textinput::controls::TextInput>();
        _noticInput->setText("");
        _noticInput->setX(place->x());
        _noticInput->setY(place->y() + NOTICE_Y_SHIFT);
        _noticInput->setWidth(place->width());
        _noticInput->setHeight(place->height());
        auto& editor = _noticInput->textEditorProperties();
        editor.setProperty("fontSize", NOTICE_FONT_SIZE);
        editor.setProperty("color", NOTICE_COLOR);
        editor.setProperty("textAlign", std::string("left"));
        _noticInput->setMaxChars(NOTICE_MAX_CHARS);
        // This is real text in the field, not a prompt, so toNoticHandler has to tell it apart
        // from a typed notice.
        _noticInput->setText(LanguageConfig::Get(TEXT_EMPTY_NOTICE));
        // Read-only until updateGuildInfo finds a post that may edit.
        _noticInput->setIsEditable(false);
        auto* label = t("_N_label_gg");
        auto* holder = label && label->parent() ? label->parent() : place->parent();
        // Inserting at the label's index puts the field directly beneath the label, at the same
        // depth in the layout; the label is then emptied so that it doesn't cover the notice with
        // its own text. Without a label the field goes on top of the canvas's parent.
        if (holder) holder->addChildAt(_noticInput, label ? holder->getChildIndex(label) : holder->numChildren());
        if (label) label->setText("");
    }
    bindTouchEvent(
        "_L_btn_hjyb_1", [this] { _L_btn_hjyb_1TouchHandler(); }, "_R_btn_ckyb_1",
        [this] { _R_btn_ckyb_1TouchHandler(); }, "_B_btn_exit_1", [this] { _B_btn_exit_1TouchHandler(); },
        "_B_btn_battle", [this] { _B_btn_battleTouchHandler(); }, "_B_btn_boss", [this] { _B_btn_bossTouchHandler(); });
    GuildController::getInstance()->send1110();
    const std::pair<const char*, int32_t> captions[] = {
        {"_N_label_bg_1", 1347}, {"_N_label_bg_2", 1348}, {"_N_label_bg_3", 1079},
        {"_N_label_bg_4", 1349}, {"_N_label_bg_5", 1350}, {"_L_btn_hjyb_1", 1326},
        {"_R_btn_ckyb_1", 1008}, {"_B_btn_battle", 1095}, {"_B_btn_exit_1", 1351}};
    for (const auto& [name, number] : captions) setText(name, LanguageConfig::Get(number));
    // Hidden first because updateGuildInfo returns early while guild or member info is lacking,
    // and would then leave the edit button showing.
    hide("_N_btn_xg");
    bindTouchEvent(
        "_N_btn_xg", [this] { toNoticHandler(); }, "_N_btn_name_xg", [this] { toChangeNameHandler(); });
    updateGuildInfo();
}

void GuildView::OnGetFromPool() {
    // The moment of showing, which the exit button compares with the time of a tap.
    mShownAtMs = runtime::getTimer();
    mInfoChange = GameDispatcher::addNotify(event::GuildEvent::GUILD_INFO_CHANGE,
                                            runtime::Listener(this, &GuildView::updateGuildInfo));
    // Changes notified while the page lay in the pool were not heard, so the current info is drawn
    // at once.
    updateGuildInfo();
    ContentView::OnGetFromPool();
}

void GuildView::OnPutIntoPool() {
    mInfoChange.cancel();
    ContentView::OnPutIntoPool();
}

void GuildView::onDeactive() {
    ContentView::onDeactive();
    GuildManager::getInstance()->setHelpAccountId(0);
}

void GuildView::dispose() {
    mInfoChange.cancel();
    ContentView::dispose();
}

// Works in two stages. Without guild info nothing changes; with guild info but no help info the
// guild's texts are filled, while the editing state stays as it was. Before the layout is built it
// does nothing, and onInitView calls it again.
void GuildView::updateGuildInfo() {
    if (!layoutBuilt()) return;
    auto manager = GuildManager::getInstance();
    const auto& guild = manager->myGuildInfo();
    if (!guild) return;
    setText("_N_label_leadername", text(guild->c_bangzhuName));
    setText("_N_label_membernumber",
            std::to_string(num(guild->i_member)) + "/" + std::to_string(num(guild->j_memberTotal)));
    setText("_N_label_guildrank", std::to_string(num(guild->h_rank)));
    setText("_N_label_zongrongyu", std::to_string(guild->f_honour));
    setText("_N_label_zongmigong", std::to_string(guild->g_tansuo));
    const std::string notice = text(guild->m_guildNotic);
    if (_noticInput) _noticInput->setText(notice.empty() ? LanguageConfig::Get(TEXT_EMPTY_NOTICE) : notice);
    // A null icon keeps the texture already shown.
    if (!guild->e_icon.isNull())
        setTextureByName("_N_bitmapex_icon_1", GuildManager::getGuildIconTextureName(num(guild->e_icon)));
    setText("_N_label_guildname", text(guild->d1_guildName));
    const auto& member = manager->helpInfo();
    if (!member) return;
    // The post must be above EDITING_POST; a member at exactly that post can only read. Both
    // branches are needed because the post can differ between two calls.
    const bool edits = num(member->c_position) > EDITING_POST;
    if (_noticInput) _noticInput->setIsEditable(edits);
    if (edits)
        show("_N_btn_xg", "_N_btn_name_xg");
    else
        hide("_N_btn_xg", "_N_btn_name_xg");
}

// Sends the notice only if it is neither empty nor the same as the current one. An emptied field
// is refused too, so with "Hello" as the notice, deleting the text brings the TEXT_NOTICE_EMPTY
// tip and sends nothing.
void GuildView::toNoticHandler() {
    std::string typed = runtime::withoutWhiteSpace(_noticInput ? _noticInput->text() : "");
    const auto& guild = GuildManager::getInstance()->myGuildInfo();
    const std::string current = guild ? text(guild->m_guildNotic) : "";
    // The empty-notice text standing in the field is no notice.
    if (current.empty() && typed == runtime::withoutWhiteSpace(LanguageConfig::Get(TEXT_EMPTY_NOTICE))) typed.clear();
    // The test for a current notice keeps an empty field in a guild without one from being
    // reported as unchanged; it falls through to the empty tip instead.
    if (!current.empty() && current == typed) return warnTip(LanguageConfig::Get(TEXT_NOTICE_SAME));
    if (typed.empty()) return warnTip(LanguageConfig::Get(TEXT_NOTICE_EMPTY));
    GuildController::getInstance()->toGuildNotic(typed);
}

void GuildView::toChangeNameHandler() { GameDispatcher::sendNotify(event::GuildEvent::SHOW_CHANGENAME); }

void GuildView::_L_btn_hjyb_1TouchHandler() { GameDispatcher::sendNotify(event::GuildEvent::SHOW_HJYB); }

void GuildView::_R_btn_ckyb_1TouchHandler() {
    // The key serves twice: it forms the event's name and travels as its value.
    GameDispatcher::sendNotify(PopKey::showEvent(PopKey::GUILD_CKYB), runtime::Value(PopKey::GUILD_CKYB));
}

void GuildView::_B_btn_battleTouchHandler() {
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_BATTLE), runtime::Value(BATTLE_TAB));
}

void GuildView::_B_btn_bossTouchHandler() {
    // Membership is checked at the tap; without a guild the player gets a tip and no event is
    // sent.
    if (!GuildManager::getInstance()->hasGuild()) return warnTip(LanguageConfig::Get(TEXT_NO_GUILD));
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_BOSS), runtime::Value(BOSS_TAB));
}

void GuildView::_B_btn_exit_1TouchHandler() {
    // Taps within SETTLE_MS of the showing are dropped, so one landing just as the page appears
    // doesn't open the question about leaving.
    if (runtime::getTimer() - mShownAtMs < SETTLE_MS) return;
    Alert::show(
        LanguageConfig::Get(TEXT_LEAVE), Alert::OK | Alert::CANCEL,
        [](::common::uiComponents::CloseEvent* answer) {
            // Only OK sends the request; cancelling or a null answer changes nothing. The callback
            // captures nothing, so it does not depend on this page still existing when the answer
            // comes.
            if (answer && answer->detail == Alert::OK) GuildController::getInstance()->send1135(0);
        },
        true, 370, 200);
}

}  // namespace Module::Guild::view
