#pragma once
// The set-bonus tip of a line-up's gear (gems, emblems): one tier's number, how
// many pieces count toward it out of how many it needs, its description and
// bonuses, over a dimmed stage on the top layer. Armed a moment after it shows
// (one listener however often it is asked), the next ended touch anywhere
// closes it. Each kind names its layout (the derived class calls setUiRPath),
// reads its own tier table and says what becomes of an ask that comes before
// the layout is built.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::display {
class Image;
class Sprite;
}  // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace Module::Item::view {

class SetBonusTip : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr uint32_t DIM = 0x88000000;
    static constexpr uint32_t MISSING_COLOR = 0xCCCCCC;
    static constexpr uint32_t REACHED_COLOR = 0x00FF00;
    // The touch that opened the tip ends within this time and does not close it.
    static constexpr double ARM_DELAY_MS = 100;
    // Texts: after the tier number; before the count.
    static constexpr int32_t TEXT_TIER = 39;
    static constexpr int32_t TEXT_COUNT = 1670;

    // What an ask that comes before the layout is built becomes.
    enum class EarlyAsk { Dropped, ShownOnLoad };

    // One row of a tier table, as the tip shows it.
    struct Tier {
        int32_t need = 0;
        std::string desc;
        Main::ItemManager::AttriList bonuses;
    };

    ~SetBonusTip() override;

    void showTip(int32_t num, int32_t tier);
    void setTipsInfo(int32_t num, int32_t tier);
    void drawBg();
    void onClick(engine::events::Event* event);
    void dispose() override;

    bool shown() const;
    bool armed() const { return mStageTouch.active(); }
    const std::shared_ptr<engine::display::Sprite>& baseWin() const { return _baseWin; }
    const std::shared_ptr<engine::display::Image>& backdrop() const { return _img; }
    engine::text::TextField* titleText() const { return _titleText; }
    engine::text::TextField* activeText() const { return _activeText; }
    engine::text::TextField* descText() const { return _descText; }
    engine::text::TextField* effectText() const { return _effectText; }

protected:
    explicit SetBonusTip(EarlyAsk earlyAsk) : _earlyAsk(earlyAsk) {}
    void onInitView() override;
    // The tier's row, or none when the table lacks it (the tip then shows the number alone).
    virtual std::optional<Tier> tierRecord(int32_t tier) const = 0;

private:
    const EarlyAsk _earlyAsk;
    std::shared_ptr<engine::display::Image> _img;
    std::shared_ptr<engine::display::Sprite> _baseWin;
    bool _registerListener = false;
    engine::text::TextField* _titleText = nullptr;
    engine::text::TextField* _activeText = nullptr;
    engine::text::TextField* _descText = nullptr;
    engine::text::TextField* _effectText = nullptr;
    int32_t _lv = 0;
    int32_t _num = 0;
    runtime::Subscription mStageTouch;
    runtime::Subscriptions mTimers;
};

}  // namespace Module::Item::view
