#pragma once
// The apply page of a player without a guild: the guild list with a search by
// name, joining the selected guild and the way to founding one. The selection
// is the chosen guild's id, so a refill of the list never turns joining onto
// another guild.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/guild/Module/Guild/view/GuildViewKit.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Guild::view {

class GuildApplyList;

class GuildApplyView : public GameBase::Main::view::ContentView {
public:
    // Pooled under its own window key, so the main page's look-up never takes it.
    static constexpr int32_t KEY = 1112;
    static constexpr const char* LAYOUT = "guild/guild_search.ui";
    static constexpr int32_t SEARCH_MAX_CHARS = 7;
    static constexpr int32_t TEXT_PROMPT = 581;
    static constexpr int32_t TEXT_PROMPT_AGAIN = 583;
    static constexpr int32_t TEXT_APPLIED = 582;
    static constexpr int32_t TEXT_FOUND = 1365;
    static constexpr int32_t TEXT_JOIN = 1366;
    static constexpr int32_t CONTENT_CREATE = 1102;
    static constexpr int32_t CREATE_TAB = 1117;

    GuildApplyView();
    ~GuildApplyView() override;
    std::string className() const override { return "GuildApplyView"; }

    void onActive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    void changeGuildList();
    void selectGuild(const runtime::Value& record);
    void searchHandler();
    void joinHandler();
    void createHandler();

    const std::shared_ptr<GuildApplyList>& itemList() const { return _itemList; }
    const PromptField& searchField() const { return _txtInput; }
    // The id of the selected guild, none before a selection.
    std::optional<int32_t> selectedGuildId() const { return mSelectedGuildId; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<GuildApplyList> _itemList;
    PromptField _txtInput;
    bool _hasLoadedItem = false;
    std::optional<int32_t> mSelectedGuildId;
    runtime::Subscription mListChange;
    runtime::Subscription mSelect;
};

}  // namespace Module::Guild::view
