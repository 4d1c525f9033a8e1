#pragma once
// The alchemy page (key 78): costs, free tries, level with its experience bar
// and gold bonus, the second bar, the pool figure, and the last result with its
// animation. While active it asks for a fresh state every 60 s of active time.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Display {
class EffectMovie;
}

namespace Module::lianji::view {

class LianjiView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 78;
    static constexpr const char* LAYOUT = "goldmake/goldmake.ui";
    static constexpr int32_t BACKGROUND = 10;
    static constexpr double REFRESH_SECONDS = 60;
    static constexpr const char* EFFECT = "Assets/Effects/ui/refine/lj.atf";
    static constexpr const char* GRADE_DIR = "Assets/GoodsIcon/goldmakd/";
    static constexpr int32_t TEXT_FREE = 785;
    static constexpr int32_t TEXT_LEVEL = 1858;
    static constexpr int32_t TEXT_TRY = 1203;
    static constexpr int32_t TEXT_TIMES = 337;
    static constexpr int32_t TEXT_FIXED_2 = 1337;
    static constexpr int32_t TEXT_FIXED_1 = 1338;

    LianjiView();
    ~LianjiView() override;
    std::string className() const override { return "LianjiView"; }

    void updateView();
    void advanceTime(double seconds);
    void onActive() override;
    void onDeactive() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // The grade picture of a result grade and its bottom edge below the
    // backgrounds' top; empty for a grade without one.
    static std::string gradePicture(int32_t grade);
    static int32_t gradeDrop(int32_t grade);
    static std::string getNumString(int64_t num) { return std::to_string(num); }

    double expBarLength() const { return _expBarLength; }
    double expBarLength2() const { return _expBarLength2; }
    bool resultShown() const;

protected:
    void onInitView() override;

private:
    class Tick;
    void lianJiEffect();
    void onEffectComplte();
    void showResult(bool visible);

    double _expBarLength = 0, _expBarLength2 = 0;
    double _curTime = 0, _lastTime = 0;
    std::shared_ptr<common::Display::EffectMovie> _ljEffect;
    std::shared_ptr<Tick> mTick;
    runtime::Subscription mTicking;
    runtime::Subscriptions mEffectSubs;
};

}  // namespace Module::lianji::view
