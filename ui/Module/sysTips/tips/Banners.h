#pragma once
// Banners that announce a success without interrupting play: the skin slides
// 50 down from its layout position in 1 s, holds 2 s, slides back up in 1 s and
// leaves the tips layer. Showing again restarts from the rest position with the
// current record, so of several at once only the last is seen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::animation {
class Tween;
}

namespace Module::sysTips::tips {

class Banner : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr double SLIDE = 50;
    static constexpr double SLIDE_TIME = 1.0;
    static constexpr double HOLD_MS = 2000;

    ~Banner() override;
    void showTip();
    bool isShown() const;

protected:
    void onInitView() override;
    virtual bool hasRecord() const = 0;
    // Fills the labels from the record.
    virtual void fillLabels() = 0;
    void setLabel(const char* name, const std::string& text);

private:
    void updateInfo();
    void completedHandler1();
    void showTweenTwo();
    void completedHandler2();
    void stopTween(std::shared_ptr<engine::animation::Tween>& tween);

    int32_t _skinX = 0;
    int32_t _skinY = 0;
    bool _isFinishedShow = true;
    uint32_t _timeUint = 0;
    std::shared_ptr<engine::animation::Tween> _tween1;
    std::shared_ptr<engine::animation::Tween> _tween2;
    runtime::Subscriptions mLife;  // last: voids pending completions first
};

// An achievement reached: its text and its reward in stones.
class ChengjiuTip : public Banner {
    VELMORA_SINGLETON(ChengjiuTip, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr const char* LAYOUT = "welfare/tip_ach.ui";
    struct Record {
        std::string des;
        int32_t stone = 0;
    };

    ChengjiuTip();
    std::string className() const override { return "ChengjiuTip"; }
    std::optional<Record> vo;

protected:
    bool hasRecord() const override { return vo.has_value(); }
    void fillLabels() override;

private:
};

// A hero collection combination completed: its name and the bonus it grants.
class TujianHeTip : public Banner {
    VELMORA_SINGLETON(TujianHeTip, Ref, getInstance, Process)
public:
    // resetInstance() takes the tip off the screen first.
    void endSingleton();
    static constexpr const char* LAYOUT = "welfare/tip_yl.ui";
    static constexpr int32_t TEXT_BONUS = 256;
    struct Record {
        std::string zuHeName;
        std::string attributeType;
        int32_t attributeValue = 0;
    };

    TujianHeTip();
    std::string className() const override { return "TujianHeTip"; }
    std::optional<Record> vo;

protected:
    bool hasRecord() const override { return vo.has_value(); }
    void fillLabels() override;

private:
};

}  // namespace Module::sysTips::tips
