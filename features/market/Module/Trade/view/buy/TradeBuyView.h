#pragma once
// The trading house's buy page (key 48): the market's listings as the latest
// market query returned them, narrowed by category and quality drop-downs or
// by a typed name (the server filters), and sorted here by the column headers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class Sprite;
}
namespace textinput::controls {
class TextInput;
}

namespace Module::Trade::view {
class TradeList;
}

namespace Module::Trade::view::buy {

class TradeBuyView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 48;
    static constexpr const char* LAYOUT = "trade/trade_buy.ui";
    static constexpr int32_t FIRST_SORT = 6;
    static constexpr int32_t CATEGORIES = 5, QUALITIES = 6;
    static constexpr int32_t TEXT_FIRST_CATEGORY = 280, TEXT_FIRST_QUALITY = 285;
    static constexpr int32_t TEXT_NAME_BUILT = 277, TEXT_NAME_CLEARS = 278, TEXT_NAME_EMPTY = 279;
    static constexpr int32_t TEXT_ALL_CATEGORIES = 291, TEXT_ALL_QUALITIES = 292, TEXT_NAME_SHOWN = 293;
    static constexpr const char* CLICK_SOUND = "Mouse_Click";

    TradeBuyView();
    ~TradeBuyView() override;
    std::string className() const override { return "TradeBuyView"; }

    void dataBuild();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    int32_t sort() const { return _sort; }
    void setSort(int32_t value);
    void showInfo1();
    void refreshInfo1();
    // A header's touch: 1 name, 2 level, 3 time, 4 price.
    void sortColumn(int32_t column);
    void openDropDown(int32_t which);
    void select1(int32_t option);
    void select2(int32_t option);
    void select_type();
    void lookup();
    void clearText();
    // A touch ended anywhere while a drop-down is open.
    void onCloseHandler();

    // The first-character index of a label among `count` texts from `first`; 0 when none matches.
    static int32_t indexOf(const std::string& label, int32_t first, int32_t count);

    const std::shared_ptr<TradeList>& list() const { return _scroll1; }
    const std::shared_ptr<textinput::controls::TextInput>& nameField() const { return _name; }
    bool dropDownShown() const;

protected:
    void onInitView() override;

private:
    void closeDropDowns();

    std::shared_ptr<engine::display::Sprite> sprite1;
    std::shared_ptr<TradeList> _scroll1;
    std::shared_ptr<textinput::controls::TextInput> _name;
    int32_t _sort = 0;
    int32_t _touchTimes = 0;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mOptions;
    runtime::Subscription mStage;
    runtime::Subscription mFocus;
};

}  // namespace Module::Trade::view::buy
