#pragma once
// The guild pages' controller: every guild page and pop-up opens through it.
// Opening the guild shows the main page, or the apply page without a guild
// (then the first change of the membership record switches to the guild's
// tabs once). Pages come out of the content-page pool (or are made), are shown
// again while held, and go back to the pool once they have flown out; the
// call-for-help and rename pop-ups are made once and toggled.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::Guild::view {
class GuildApplyView;
class GuildBuildView;
class GuildCKYB;
class GuildCreate;
class GuildHJYB;
class GuildNameChangeView;
class GuildPCYB;
class GuildRank;
class GuildShopView;
class GuildView;
}  // namespace Module::Guild::view

namespace Module::Guild::controller {

class GuildContentCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(GuildContentCtrl, Shared, getInstance, Account)
public:
    using PopKey = GameBase::WindowMgr::model::PopKey;
    template <class Page>
    using Held = GameBase::Main::model::PooledPage<Page>;

    static constexpr int32_t MODULE_ID = 1100;
    // The guild's content areas: its tabs, and the founding page.
    static constexpr int32_t CONTENT_GUILD = 1100;
    // Without a guild the chat panel's application and help windows and the
    // panel itself leave the back history.
    static constexpr int32_t CHAT_APPLY_KEY = 1131;
    static constexpr int32_t CHAT_HELP_KEY = 1130;
    static constexpr int32_t CHAT_PANEL_KEY = 21;
    // Members, donation and shop need a guild.
    static constexpr int32_t TEXT_NO_GUILD = 1729;
    // Call for help: the feature unlock, and the offer to join without a guild.
    static constexpr int32_t OPEN_HELP = 7;
    static constexpr int32_t TEXT_JOIN_FIRST = 611;

    GuildContentCtrl();
    ~GuildContentCtrl() override;
    // Ending the singleton lets go of every page too.
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    std::string className() const override { return "GuildContentCtrl"; }
    void dispose() override;
    // Disposes the held apply, main, founding, help and members pages and the
    // call-for-help pop-up; donation, shop and rename stay.
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<GuildContentCtrl>::endIfCurrent(this); }

    bool isHasGuild() const;

    // Shows the guild area: the main page with a guild, else the apply page.
    void openGuildUI(int32_t key = 0);
    void showMainView();
    void showApplyView();
    void showCreateView();
    void showCKYB();
    void showKPCYB();
    void openRankUI();
    void showBuildView();
    void showShopView();
    void showHJYB();
    void showChangeNameView();
    // The membership record changed while the apply page waited: once only.
    void guildHelpInfoChange();
    bool waitsForMembership() const { return mHelpWait.active(); }

    const std::shared_ptr<view::GuildView>& mainView() const { return _mainView.page(); }
    const std::shared_ptr<view::GuildApplyView>& applyView() const { return _applyView.page(); }
    const std::shared_ptr<view::GuildCreate>& createView() const { return _createView.page(); }
    const std::shared_ptr<view::GuildCKYB>& ckybView() const { return _ckybView.page(); }
    const std::shared_ptr<view::GuildPCYB>& pcybView() const { return _pcybView.page(); }
    const std::shared_ptr<view::GuildRank>& rankView() const { return _rankView.page(); }
    const std::shared_ptr<view::GuildBuildView>& buildView() const { return _buildView.page(); }
    const std::shared_ptr<view::GuildShopView>& shopView() const { return _shopView.page(); }
    const std::shared_ptr<view::GuildHJYB>& hjybView() const { return _hjybView; }
    const std::shared_ptr<view::GuildNameChangeView>& changeNameView() const { return _changeNameView; }

private:
    // A page that needs a guild: without one the tip, and nothing opens.
    bool guildOrTip() const;

    Held<view::GuildApplyView> _applyView{PopKey::GUILD_APPLY};
    Held<view::GuildView> _mainView{PopKey::GUILD};
    Held<view::GuildCreate> _createView{PopKey::GUILD_CREATE};
    Held<view::GuildCKYB> _ckybView{PopKey::GUILD_CKYB};
    Held<view::GuildPCYB> _pcybView{PopKey::GUILD_PCYB};
    Held<view::GuildRank> _rankView{PopKey::RANK};
    Held<view::GuildBuildView> _buildView{PopKey::GUILD_BUILD};
    Held<view::GuildShopView> _shopView{PopKey::GUILD_SHOP};
    std::shared_ptr<view::GuildHJYB> _hjybView;
    std::shared_ptr<view::GuildNameChangeView> _changeNameView;
    runtime::Subscription mHelpWait;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::controller
