#pragma once
// The talent tree's three pop-ups: the talent explanation with the six gems
// (window 355), the talent material's panel with a way to get more, and the
// speed-up panel that finishes the selected hero's training with an hourglass.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace engine::display {
class Image;
}

namespace Module::skill::view::talent {

class TalentTipView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr const char* LAYOUT = "skill/talent_tip.ui";
    static constexpr const char* GEM_DIR = "Assets/GoodsIcon/talent/";
    static constexpr uint32_t BACKDROP = 0xB9000000;

    TalentTipView(int32_t = 0, int32_t = 0, int32_t = 0);
    ~TalentTipView() override;
    std::string className() const override { return "TalentTipView"; }

    // On the tips layer or off it; nothing before the layout is built.
    void setIsPop(bool value) override;
    bool isPop() const override;
    void closeHandler() { setIsPop(false); }
    void loadShowBitmap();
    void dispose() override;

protected:
    void onInitView() override;

private:
    void drawBg();

    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mSubs;
};

class TalentPropShowView : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "skill/talent_itemtrace.ui";
    static constexpr int32_t ITEM = 6353;
    static constexpr int32_t GO_TYPE = 40, GO_KEY = 113;

    TalentPropShowView();
    std::string className() const override { return "TalentPropShowView"; }

    void updateItemInfo();
    void closeHandler() { setVisible(false); }
    void toGoHandler();
    void dispose() override;

protected:
    void onInitView() override;

private:
    runtime::Subscriptions mSubs;
};

class TalentShowSpeedUpView : public GameBase::WindowMgr::view::ModuleBaseView {
    VELMORA_SINGLETON(TalentShowSpeedUpView, Shared, getInstance, Account)
public:
    static constexpr const char* LAYOUT = "skill/talent_acc.ui";
    static constexpr int32_t ITEM = 7365;
    static constexpr uint32_t BACKDROP = 0x77000000;
    static constexpr int32_t TEXT_NONE = 1717, TEXT_INFO = 1718;

    TalentShowSpeedUpView();
    std::string className() const override { return "TalentShowSpeedUpView"; }
    // The run's end takes the panel off the tips layer too.
    void endSingleton();

    void showInfo();
    void close();
    void closeHandler() { close(); }
    void toGoHandler();
    bool isShown() const;
    const std::shared_ptr<engine::display::Image>& mask() const { return _mask; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<engine::display::Image> _mask;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::skill::view::talent
