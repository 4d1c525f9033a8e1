#pragma once
// The titles pop-up (window 324, "title/title_main.ui"): the player's titles
// with their attributes, and the holders of places 1 to 3 of every title with
// one row for the band of places 4 to 10, whose touch opens the band's detail.
// Made once; shown by putting its layout directly on the tips layer, outside
// the window stack, and hidden by taking it off again.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class Canvas;
}
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace Module::title::view {

class TitleItemBig;
class TitleList;

class TitleView : public GameBase::WindowMgr::view::PopContainer {
public:
    static constexpr int32_t KEY = 324;
    static constexpr const char* LAYOUT = "title/title_main.ui";
    static constexpr uint32_t MASK_COLOR = 0xB9000000;
    static constexpr double LIST_X = 30;
    static constexpr double LIST_Y = 15;
    static constexpr int32_t TEXT_NONE = 1459;
    static constexpr int32_t TEXT_NO_TITLE = 1282;
    static constexpr int32_t TEXT_CLOSE = 1410;
    // Between two titles' attributes on the one line, as between the records of one attribute text.
    static constexpr const char* ATTR_GAP = "  ";
    static constexpr const char* BONUS_CAPTION = "_N_label_bonus";

    TitleView();
    ~TitleView() override;
    std::string className() const override { return "TitleView"; }

    // True puts the layout on the tips layer, false takes it off; nothing before the layout is built.
    void setIsPop(bool value) override;
    bool isPop() const override;

    void updateMytitle();
    void updateList();
    void itemBigShow();
    void itemBigClose();
    void closeHandler();

    const std::shared_ptr<TitleList>& list() const { return _list; }
    const std::shared_ptr<TitleItemBig>& itemBig() const { return _itemBig; }
    // An element of the layout (which lives on the tips layer while shown).
    engine::display::DisplayObject* element(const std::string& name) const;
    void dispose() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<TitleList> _list;
    std::shared_ptr<TitleItemBig> _itemBig;
    engine::text::TextField* _title = nullptr;
    engine::text::TextField* _att = nullptr;
    std::shared_ptr<common::Consts::ColorTxt> _titleColor, _attrsColor;
    common::uiComponents::Canvas* _cav = nullptr;
    std::shared_ptr<engine::display::Image> _img;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::title::view
