#pragma once
// The guild boss screen's three pop-ups over the main view: the merit ranking
// (asked for each time it is shown, refreshed when it arrives), the table of
// bosses and the rank rewards. They keep the key 0; the pop-up manager keeps
// two of them open side by side, as children of the main view.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::guildBoss::view {

class GuildBossRankList;
class GuildBossConfigList;
class GuildBossAwardList;

class GuildBossPopup : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t POPUP_KEY = 0;
    static constexpr int32_t TEXT_BACK = 1483;
    static constexpr uint32_t MASK_COLOR = 0x77000000;
    ~GuildBossPopup() override;
    void dispose() override;
    virtual void updateView() = 0;
    void close() { setIsPop(false); }

protected:
    GuildBossPopup(const char* layout, int32_t title);
    void onInitView() override;
    virtual void makeList(engine::display::DisplayObject* container) = 0;

    std::shared_ptr<engine::display::Image> _mask;
    runtime::Subscriptions mEvents;

private:
    int32_t mTitle;
};

class GuildBossRankView : public GuildBossPopup {
public:
    static constexpr const char* LAYOUT = "guildBoss/guildboss_rank.ui";
    static constexpr int32_t TEXT_TITLE = 1796;
    GuildBossRankView();
    std::string className() const override { return "GuildBossRankView"; }
    void setIsPop(bool value) override;
    void updateView() override;
    const std::shared_ptr<GuildBossRankList>& list() const { return _rankList; }

protected:
    void makeList(engine::display::DisplayObject* container) override;

private:
    std::shared_ptr<GuildBossRankList> _rankList;
};

class GuildBossConfigView : public GuildBossPopup {
public:
    static constexpr const char* LAYOUT = "guildBoss/guildboss_reward_boss.ui";
    static constexpr int32_t TEXT_TITLE = 1795;
    GuildBossConfigView();
    std::string className() const override { return "GuildBossConfigView"; }
    void setIsPop(bool value) override;
    void updateView() override;
    const std::shared_ptr<GuildBossConfigList>& list() const { return _awardList; }

protected:
    void makeList(engine::display::DisplayObject* container) override;

private:
    std::shared_ptr<GuildBossConfigList> _awardList;
};

class GuildBossAwardView : public GuildBossPopup {
public:
    static constexpr const char* LAYOUT = "guildBoss/guildboss_reward_boss.ui";
    static constexpr int32_t TEXT_TITLE = 1793;
    GuildBossAwardView();
    std::string className() const override { return "GuildBossAwardView"; }
    void setIsPop(bool value) override;
    void updateView() override;
    const std::shared_ptr<GuildBossAwardList>& list() const { return _awardList; }

protected:
    void makeList(engine::display::DisplayObject* container) override;

private:
    std::shared_ptr<GuildBossAwardList> _awardList;
};

}  // namespace Module::guildBoss::view
