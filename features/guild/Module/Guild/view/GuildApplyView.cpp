/*
 * Runs the guild search page: it shows the manager's guild list, remembers which guild was picked
 * and sends search and join requests through the controller. List changes arrive over the bus
 * while the page is out of the pool, and each one refills the whole list from the manager. A tap
 * on a row stores the guild's id, which joinHandler checks against the current list before it
 * sends anything. Founding a guild is left to another page, opened by a notification.
 */
#include "features/guild/Module/Guild/view/GuildApplyView.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/event/GuildEvent.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "features/guild/Module/Guild/view/GuildApplyItem.h"
#include "features/guild/Module/Guild/view/GuildApplyList.h"
#include "net/Socket/guildCmd/SCMD1120Info.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::Guild::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using controller::GuildController;
using GameBase::WindowMgr::model::PopKey;
using model::GuildManager;

GuildApplyView::GuildApplyView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

GuildApplyView::~GuildApplyView() {
    mListChange.cancel();
    mSelect.cancel();
}

void GuildApplyView::onInitView() {
    auto* label = t("_N_label_search");
    // The label serves as the template for the input field; its own text is emptied afterwards so
    // that it does not show along with the field.
    _txtInput.build(label, label ? label->parent() : nullptr, SEARCH_MAX_CHARS, false);
    _txtInput.reset(LanguageConfig::Get(TEXT_PROMPT));
    if (label) label->setText("");
    bindTouchEvent(
        "_N_bitmapex_mirror_1", [this] { searchHandler(); }, "_L_btn_create_1", [this] { createHandler(); },
        "_R_btn_join_1", [this] { joinHandler(); });
    // Set just before the first fill, because changeGuildList returns early while it is false.
    _hasLoadedItem = true;
    changeGuildList();
    setText("_L_btn_create_1", LanguageConfig::Get(TEXT_FOUND));
    setText("_R_btn_join_1", LanguageConfig::Get(TEXT_JOIN));
}

// Each activation resets the search field with the second prompt and puts it back at the label's
// position.
void GuildApplyView::onActive() {
    auto* label = t("_N_label_search");
    _txtInput.reset(LanguageConfig::Get(TEXT_PROMPT_AGAIN));
    if (label) {
        label->setText("");
        if (const auto& field = _txtInput.input()) {
            field->setX(label->x());
            field->setY(label->y());
        }
    }
}

// The list may have changed while the page was pooled and not listening, so it is refilled at once
// after subscribing.
void GuildApplyView::OnGetFromPool() {
    mListChange = GameDispatcher::addNotify(event::GuildEvent::GUILD_LIST_CHANGE,
                                            runtime::Listener(this, &GuildApplyView::changeGuildList));
    changeGuildList();
    ContentView::OnGetFromPool();
}

void GuildApplyView::OnPutIntoPool() {
    mListChange.cancel();
    ContentView::OnPutIntoPool();
}

void GuildApplyView::dispose() {
    mListChange.cancel();
    mSelect.cancel();
    _txtInput.dispose();
    // Moving the pointer out leaves the member null, so a second dispose skips the list and
    // selectGuild returns early.
    if (auto list = std::move(_itemList)) list->dispose();
    ContentView::dispose();
}

void GuildApplyView::changeGuildList() {
    if (!layoutBuilt() || !_hasLoadedItem) return;
    // The list is created on the first fill that finds its container and is reused afterwards, so
    // the select listener is added just once.
    if (!_itemList) {
        auto* place = getChildDeeply("_itemContainer");
        if (!place) return;
        _itemList = ::common::uiComponents::SimpleScroller::create<GuildApplyList>(place);
        mSelect = _itemList->addEventListener(
            "select", engine::events::EventListener([this](engine::events::Event* e) { selectGuild(e->data()); }));
    }
    auto data = _itemList->data();
    // The old entries are removed before the merge; otherwise each refill would add the guilds to
    // those already there.
    data->removeAll();
    runtime::Array guilds;
    for (const auto& guild : GuildManager::getInstance()->guildList()) guilds.push_back(runtime::Value(guild));
    data->merge(runtime::Value::array(std::move(guilds)));
}

void GuildApplyView::selectGuild(const runtime::Value& record) {
    auto guild = record.as<Socket::guildCmd::SCMD1120Info>();
    if (!guild || !_itemList) return;
    const auto data = _itemList->data();
    const int32_t index = data->getItemIndex(record);
    // Walks all the rows so that the previous tick is cleared in the same pass; a position without
    // a row is skipped.
    for (int32_t i = 0; i < static_cast<int32_t>(data->length()); ++i)
        if (auto* row = dynamic_cast<GuildApplyItem*>(_itemList->getCellAt(i).get())) row->setSelected(i == index);
    // The id is kept instead of the index, which could point at another guild after a refill.
    mSelectedGuildId = model::num(guild->a_guildId);
}

void GuildApplyView::searchHandler() { GuildController::getInstance()->send1120(_txtInput.typed()); }

void GuildApplyView::joinHandler() {
    // The level gate comes first, so a player it stops sends no request, whatever is selected.
    if (!LevelGate::passes()) return;
    if (!mSelectedGuildId) return;
    // The guild chosen must still be listed: a refill may have taken it off.
    bool listed = false;
    for (const auto& guild : GuildManager::getInstance()->guildList())
        listed = listed || (guild && model::num(guild->a_guildId) == *mSelectedGuildId);
    if (!listed) return;
    GuildController::getInstance()->send1121(*mSelectedGuildId);
    // The tip appears as soon as the request is sent, without waiting for the server's answer.
    warnTip(LanguageConfig::Get(TEXT_APPLIED));
}

void GuildApplyView::createHandler() {
    if (!LevelGate::passes()) return;
    GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_CREATE), runtime::Value(CREATE_TAB));
}

}  // namespace Module::Guild::view
