#pragma once
// The gem composition page (content page, window key 69): the bag's gems in a
// grid, in which the player picks the kind to compose; four input slots that
// show the chosen gem as often as a composition takes it (a red mask where the
// bag lacks it) and the product's slot; the chosen or touched gem's name and
// description; compose once, compose all, and a level tab that composes every
// kind up to a level in one burst.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/gem/Module/gem/composeView/GemCompose.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemBase;
class ItemCfg;
}  // namespace Module::Item::Record

namespace Module::gem::composeView {

class GemCpList;

class GemCpView : public GameBase::Main::view::ContentView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    using Cfg = std::shared_ptr<Module::Item::Record::ItemCfg>;

    static constexpr const char* LAYOUT = "gem/gem_compose.ui";
    static constexpr const char* EMPTY_PICTURE = "Assets/GoodsIcon/else/1.png";
    static constexpr int32_t SLOTS = 5;
    static constexpr int32_t PRODUCT_SLOT = 5;
    static constexpr uint32_t MASK_COLOR = 0x77FF0000;
    static constexpr uint32_t ON_COLOR = 0xFFFFFF;
    static constexpr uint32_t OFF_COLOR = 0x999999;
    static constexpr double LIST_X = 60, LIST_Y = 270;
    // Captions: compose once, compose all, compose by level.
    static constexpr int32_t TEXT_ONCE = 1535, TEXT_ALL = 1536, TEXT_BY_LEVEL = 1537;

    GemCpView();
    ~GemCpView() override;
    std::string className() const override { return "GemCpView"; }

    void dataBuilder();
    void initAll();
    void updateList();
    void updateGem();
    void clickGem(const Item& item);
    void touchGem(int32_t slot);
    void composeOnce();
    void composeAll();
    void composeSome(int32_t button);
    void showTab();
    void onCloseHandler();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    // State, read by tests and tour stops.
    int32_t _touchTimes = 0;
    const GemCompose& compose() const { return mCompose; }
    GemCpList* list() const { return _list.get(); }
    engine::display::DisplayObject* slot(int32_t i) const { return i >= 1 && i <= SLOTS ? _gemArr[i] : nullptr; }
    engine::display::Image* mask(int32_t i) const { return i >= 1 && i <= SLOTS ? _maskArr[i].get() : nullptr; }
    const Cfg& slotCfg(int32_t i) const { return _gemCfgArr[i >= 1 && i <= SLOTS ? i : 0]; }
    engine::display::DisplayObject* levelTab() const { return _cp_tab; }
    ::common::uiComponents::Scale9Button* onceButton() const { return _btn1; }
    ::common::uiComponents::Scale9Button* allButton() const { return _btn2; }
    bool following() const { return mBus.activeCount() > 0; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();
    ::common::uiComponents::BitmapEx* picOf(engine::display::DisplayObject* slot) const;
    ::common::uiComponents::Canvas* frameOf(engine::display::DisplayObject* slot) const;
    void setButtons(bool on);
    void showInLabels(const Module::Item::Record::ItemCfg& cfg);

    std::shared_ptr<GemCpList> _list;
    std::array<engine::display::DisplayObject*, SLOTS + 1> _gemArr{};
    std::array<Cfg, SLOTS + 1> _gemCfgArr{};
    std::array<std::shared_ptr<engine::display::Image>, SLOTS + 1> _maskArr{};
    engine::display::DisplayObject* _cp_tab = nullptr;
    ::common::uiComponents::Scale9Button *_btn1 = nullptr, *_btn2 = nullptr;
    engine::text::TextField *_name = nullptr, *_des = nullptr;
    bool mPooled = false;
    GemCompose mCompose;
    runtime::Subscription mStageTouch;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::gem::composeView
