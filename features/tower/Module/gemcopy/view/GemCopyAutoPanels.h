#pragma once
// The emblem tower's automatic run panels, shown by the tower page one at a
// time: GemCopyAutoBegin offers a run (its price, system value 155),
// GemCopyAutoIn follows a run on the server clock (floor reached and points,
// with a looping battle clip), GemCopyAutoOver shows where it stopped. They
// keep no run of their own: each refresh reads the model.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace common::Display {
class EffectMovie;
}

namespace Module::gemcopy::view {

// The run's floor name and points as the panels write them.
struct GemCopyAutoTexts {
    static constexpr const char* REACHED = "当前探索到:";
    static constexpr const char* NO_FLOOR = "当前探索到:0层";
    static constexpr const char* POINTS = "徽章积分:";
    static constexpr const char* STOPPED_AT = "挑战至第";
    static constexpr const char* FAILED = "失败";
    // The floor the run has reached, by its emblem tower name ("" without a row).
    static std::string floorName(int32_t floor, bool* found = nullptr);
};

class GemCopyAutoBegin : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "copy/copy_autofight_begin.ui";
    static constexpr int32_t SYS_PRICE = 155;

    GemCopyAutoBegin();
    std::string className() const override { return "GemCopyAutoBegin"; }
    void onInitView() override;
    void startAuto();
    // Hides the panels (the host listens).
    void close();
    // The run's price; the host calls it whenever it shows this panel.
    void updateInfo();

    engine::text::TextField* cost = nullptr;
};

class GemCopyAutoIn : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "copy/copy_autofight_in.ui";
    static constexpr const char* CLIP = "Assets/Ui/guild/effect/battle.atf";
    static constexpr int32_t CLIP_FRAME_RATE = 21;
    static constexpr double CLIP_SECONDS = 120;

    GemCopyAutoIn();
    ~GemCopyAutoIn() override;
    std::string className() const override { return "GemCopyAutoIn"; }
    void onInitView() override;
    void dispose() override;
    void updateInfo();
    // Closing mid-run still takes the award.
    void close();
    // Starts the battle clip unless one plays.
    void PlayEffect();
    void OnCircleEffEnd();
    bool isPlaying() const { return _isPlaying; }

    engine::text::TextField* result = nullptr;
    engine::text::TextField* award = nullptr;

private:
    std::shared_ptr<::common::Display::EffectMovie> _CircleEff;
    bool _isPlaying = false;
    runtime::Subscriptions mClip;
};

class GemCopyAutoOver : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "copy/copy_autofight_final.ui";

    GemCopyAutoOver();
    std::string className() const override { return "GemCopyAutoOver"; }
    void onInitView() override;
    void updateInfo();
    void close();
    void startAuto();

    engine::text::TextField* result = nullptr;
    engine::text::TextField* award = nullptr;
};

}  // namespace Module::gemcopy::view
