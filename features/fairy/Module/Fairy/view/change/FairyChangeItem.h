#pragma once
// One offer of the points-exchange page: the item's card, name, level and
// description, the chosen count with its decrease and increase controls (a tap
// steps once, a held press repeats on a 30 ms tick from the fourth tick on),
// the total price in red when the points do not cover it, else green, and the
// exchange button (fairy offers ask first).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace engine::events {
class TouchEvent;
}
namespace common::uiComponents {
class CloseEvent;
}
namespace Module::Item::Record {
class ItemChangeVo;
}
namespace Module::Fairy::view {
class FairyCfgItem;
}

namespace Module::Fairy::view::change {

class FairyChangeItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Vo = std::shared_ptr<Item::Record::ItemChangeVo>;
    static constexpr const char* LAYOUT = "fairy/fairy_change_item.ui";
    // Ticks after which a held press starts repeating, and the tick.
    static constexpr int32_t ShotClick = 3;
    static constexpr int32_t TICK_MS = 30;
    static constexpr int32_t MIN_NUM = 1, MAX_NUM = 99;
    static constexpr int32_t ROLL_NONE = 0, ROLL_UP = 1, ROLL_DOWN = 2;
    static constexpr uint32_t COLOR_SHORT = 0xFF0000, COLOR_ENOUGH = 0x00FF00;
    static constexpr int32_t TEXT_PRICE = 1524, TEXT_ASK = 1673, TEXT_OK = 341, TEXT_CANCEL = 342;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;

    explicit FairyChangeItem(Vo vo = nullptr);
    ~FairyChangeItem() override;
    std::string className() const override { return "FairyChangeItem"; }

    void setInfo(Vo vo);
    // The list's refresh of a recycled row.
    void update(Vo vo) { setInfo(std::move(vo)); }
    void down(engine::events::TouchEvent* event);
    void up(engine::events::TouchEvent* event);
    void change();
    void TouchPic();
    // One repeat tick.
    void rollNum();
    // Sends the exchange unless the answer is not OK.
    void do_change(::common::uiComponents::CloseEvent* answer);
    // Ends a press in progress and its pending tick (the row leaves the screen).
    void stopRoll();
    void dispose() override;

    const Vo& vo() const { return _vo; }
    FairyCfgItem* card() const { return _cfgItem.get(); }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* levelText() const { return _lv; }
    engine::text::TextField* desText() const { return _des; }
    engine::text::TextField* pointText() const { return _point; }
    engine::text::TextField* numText() const { return _numTxt; }
    int32_t touchCounter() const { return _touchCounter; }
    int32_t rollType() const { return _rollType; }
    bool tickPending() const { return timeID != 0; }

protected:
    void onInitView() override;

private:
    void press(engine::events::TouchEvent* event, engine::display::DisplayObject* control, int32_t roll);
    // One step of the count; false when an increase is more than the points cover.
    bool step(int32_t roll);
    void cancelTick();

    Vo _vo;
    std::shared_ptr<FairyCfgItem> _cfgItem;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _lv = nullptr;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _point = nullptr;
    engine::text::TextField* _numTxt = nullptr;
    engine::display::DisplayObject* _touch1 = nullptr;
    engine::display::DisplayObject* _touch2 = nullptr;
    int32_t _touchCounter = 0;
    int32_t _rollType = ROLL_NONE;
    uint32_t timeID = 0;
    runtime::Subscriptions mTouches;
    runtime::Subscriptions mTick;
    runtime::Subscriptions mAnswer;
};

}  // namespace Module::Fairy::view::change
