#pragma once
// The activity points page (key 320): the points total, the four chests in
// their states (below threshold, claimed, claimable) and the missions, the
// unfinished first. Each activation asks for the missions' progress.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class Sprite;
}
namespace Socket::activeReward {
class SCMD602Info;
}

namespace Module::activeReward::view {

class ActiveRewardItemList;

class ActiveRewardView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t BAG_NUM = 4;
    static constexpr const char* LAYOUT = "activeReward/hyd.ui";
    static constexpr const char* BAG_PREFIX = "item_good_";
    static constexpr double LIST_X = 35, LIST_Y = 300;
    static constexpr int32_t TEXT_CAPTION = 1374;
    static constexpr int32_t TEXT_POINTS = 833;
    static constexpr int32_t TEXT_CLAIMED = 834;
    // A chest item whose contents can be looked at.
    static constexpr int32_t SHOW_CONTENTS = 1;

    ActiveRewardView();
    ~ActiveRewardView() override;
    std::string className() const override { return "ActiveRewardView"; }

    void updateList();
    void updateRewardBagStatus();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // The chest of a chest sprite's name ("item_good_1" to "item_good_4"), or null.
    std::shared_ptr<Socket::activeReward::SCMD602Info> getBagInfoByName(const std::string& name) const;
    void onBtnTouchHandler(const std::string& bagName);
    void onTouchHandler(const std::string& bagName);
    ActiveRewardItemList* list() const { return _scroll.get(); }
    bool isActive() const { return _isActive; }

protected:
    void onInitView() override;

private:
    void setBagSpriteInfo(engine::display::Sprite& bag, const Socket::activeReward::SCMD602Info& info, size_t slot);

    std::shared_ptr<ActiveRewardItemList> _scroll;
    bool _isActive = false;
    // One claim and one picture listener per chest, kept across redraws.
    std::array<runtime::Subscription, BAG_NUM> mClaims, mPictures;
    // The icon each chest picture was filled with: a redraw loads only a changed one.
    std::array<std::string, BAG_NUM> mIcons;
};

}  // namespace Module::activeReward::view
