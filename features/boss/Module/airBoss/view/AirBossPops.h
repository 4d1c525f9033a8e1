#pragma once
// The world boss screen's two pop-ups over "worldboss/worldboss_paiming.ui":
// the ranking (key 73), which asks for the ranking (2405) each time it opens
// and follows the manager's ranking event until disposed, and the award table
// (key 74). Both are child windows of the main view.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::airBoss::view {

class AirBossRankList;
class AirBossAwardList;

class AirBossPopBase : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "worldboss/worldboss_paiming.ui";
    static constexpr int32_t PARENT_KEY = 1111;
    static constexpr uint32_t BACKDROP = 0xD9000000;
    static constexpr int32_t TEXT_RANK_TITLE = 1482;
    static constexpr int32_t TEXT_BACK = 1483;

    explicit AirBossPopBase(int32_t key);
    void close() { setIsPop(false); }
    virtual void updateView() = 0;

protected:
    // The steps both pop-ups share once the layout is built; the list is made by `makeList`.
    void build();
    virtual void makeList(engine::display::DisplayObject* container) = 0;

    std::shared_ptr<engine::display::Image> _mask;
    runtime::Subscriptions mSubs;
};

class AirBossRankView : public AirBossPopBase {
public:
    static constexpr int32_t KEY = 73;
    static constexpr int32_t CMD_RANKS = 2405;

    AirBossRankView();
    ~AirBossRankView() override;
    std::string className() const override { return "AirBossRankView"; }
    void setIsPop(bool value) override;
    void updateView() override;
    void dispose() override;
    AirBossRankList* rankList() const { return _rankList.get(); }

protected:
    void onInitView() override;
    void makeList(engine::display::DisplayObject* container) override;

private:
    std::shared_ptr<AirBossRankList> _rankList;
    runtime::Subscription mRanks;
};

class AirBossAwardView : public AirBossPopBase {
public:
    static constexpr int32_t KEY = 74;
    static constexpr int32_t TEXT_AWARD_TITLE = 822;

    AirBossAwardView();
    std::string className() const override { return "AirBossAwardView"; }
    void setIsPop(bool value) override;
    void updateView() override;
    void dispose() override;
    AirBossAwardList* awardList() const { return _awardList.get(); }

protected:
    void onInitView() override;
    void makeList(engine::display::DisplayObject* container) override;

private:
    std::shared_ptr<AirBossAwardList> _awardList;
};

}  // namespace Module::airBoss::view
