#pragma once
// The breakthrough page (window key 15): the hero on a large card, one fodder
// hero in the card list, the hero's level cap now and after the next
// breakthrough, and the confirm button with its checks, request (1517), waiting
// clip and success effects. Opened in level-up mode it feeds the fodder instead
// (1511). The mode is the one the page was opened in: a later change of the
// shared mode does not turn a breakthrough into a level-up.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/herogrowth/Module/YingLingNew/YLShengJi/view/GrowthPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::YingLingNew::YLShengJi::view {

class YLTuPoView : public GrowthPage {
public:
    static constexpr int32_t KEY = 15;
    static constexpr const char* LAYOUT = "yingling/yingling_tp.ui";
    // When the success tip shows (ms).
    static constexpr double TIP_AFTER = 1500;

    // Texts of the table, level-up mode then breakthrough mode.
    static constexpr int32_t TEXT_SJ_1 = 55, TEXT_SJ_2 = 56, TEXT_SJ_BUTTON = 57;
    static constexpr int32_t TEXT_TP_1 = 58, TEXT_TP_2 = 59, TEXT_TP_BUTTON = 60, TEXT_TP_MAX = 61;
    static constexpr int32_t TEXT_NEXT_AFTER = 62, TEXT_CAP_MID = 63, TEXT_CAP_AFTER = 64;
    static constexpr int32_t TEXT_STAR5 = 65, TEXT_STAR5_OK = 66, TEXT_STAR5_CANCEL = 67;
    static constexpr int32_t TEXT_NO_FODDER = 68, TEXT_NO_HERO = 69;
    static constexpr int32_t TEXT_HIGHER = 70, TEXT_HIGHER_OK = 71, TEXT_HIGHER_CANCEL = 72, TEXT_DONE = 73;

    YLTuPoView();
    ~YLTuPoView() override;

    void onActive() override;
    void OnGetFromPool() override;
    std::string className() const override { return "YLTuPoView"; }

    // Touches, by what the player did.
    void onTouchHead();
    void clickCard(const Merc& record);
    void _btnSJTouchHandler();

    void updateMerc() override;
    void updateList() override;
    void updateInfo() override;

    // The mode the page was opened in: YLShengJiMrg::TYPE_TUPO or TYPE_SHENGJI.
    int32_t mode() const { return mMode; }
    engine::text::TextField* caption1() const { return _txt1; }
    engine::text::TextField* caption2() const { return _txt2; }

protected:
    void onInitView() override;

private:
    void listenInfo();
    void refreshAll();
    void runTP();
    void runSJ();
    void sendTP();
    void sendSJ();
    void PlayEffect() { startWaitClip(); }
    void onTpEffect();
    void showDone();
    void after(double ms, void (YLTuPoView::*step)());
    void leave() override;
    int32_t mainPurpose() const;
    int32_t subPurpose() const;

    int32_t mMode;
    runtime::Subscriptions mInfoBus;
    runtime::Subscriptions mEffectBus;
    // The delayed steps of a request: void once the page leaves.
    runtime::Subscriptions mSteps;
};

}  // namespace Module::YingLingNew::YLShengJi::view
