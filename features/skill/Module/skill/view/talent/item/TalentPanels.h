#pragma once
// What the talent tree's two panels share: the entry sprites they listen to, the
// upgrade burst on an entry and the lookups of the selected hero.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::skill::view::talent::item {

class TalentPanel : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* EFFECT_DIR = "Assets/Effects/ui/talent/";
    static constexpr const char* UP_EFFECT = "talentUp.atf";
    static constexpr int32_t UP_FRAME_RATE = 10;
    static constexpr double UP_Y = -50;

    ~TalentPanel() override;
    virtual void update() = 0;
    // The upgrade burst on the entry "_skill_" + index; each call plays its own clip.
    void upgrade(int32_t index);
    // Bursts still playing.
    int32_t burstsPlaying() const { return static_cast<int32_t>(mBursts.size()); }
    void dispose() override;

    // The direct child "_skill_" + index of the layout root.
    engine::display::DisplayObject* entry(int32_t index) const;

protected:
    explicit TalentPanel(double upX) : mUpX(upX) {}
    void onInitView() override { update(); }
    // Listens to taps on the entry once; the tap runs unless a list holding the panel is dragged.
    void listenTo(engine::display::DisplayObject& sprite, std::function<void(engine::display::DisplayObject&)> onTap);

private:
    double mUpX;
    std::map<engine::display::DisplayObject*, runtime::Subscription> mTaps;
    std::map<int32_t, runtime::Subscriptions> mBursts;
    int32_t mNextBurst = 0;
};

}  // namespace Module::skill::view::talent::item
