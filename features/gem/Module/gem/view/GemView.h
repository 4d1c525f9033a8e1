#pragma once
// The gem inlay page (content page, window key 68): a strip of the player's
// heroes, the chosen hero's stats and six gem holes, the bag's gems, the chosen
// gem's name and description, a floating button that inlays the chosen bag gem
// or takes off the chosen hole's gem, the one-key inlay, and the line-up's
// set-bonus panel with its current and next tier. The chosen hero is the first
// pick of the hero picker's purpose 9; the chosen gem is the gem model's WEAR_CFG.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/gem/Module/gem/view/GemInlay.h"
#include "features/gem/Module/gem/view/GemOneKey.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents {
class BitmapEx;
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemBase;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::gem::view {

class GemList;
class GemMerList;

class GemView : public GameBase::Main::view::ContentView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;

    static constexpr const char* LAYOUT = "gem/gem_wear.ui";
    // The tier icons' atlas, and the atlas the icons are asked of first.
    static constexpr const char* ATLAS_IMAGE = "gem/gem.atf";
    static constexpr const char* ATLAS_XML = "gem/gem.xml";
    static constexpr const char* ATLAS_MAIN = "main";
    static constexpr const char* LOCK_PICTURE = "Assets/GoodsIcon/else/1.png";
    static constexpr double LIST_X = 394, LIST_Y = 140;
    static constexpr double MER_LIST_X = 56, MER_LIST_Y = 22;
    // The floating button stands this far right of and above the chosen cell or hole.
    static constexpr double BTN_DX = 60, BTN_DY = -10;
    // The set-bonus panel follows a bag change this much later.
    static constexpr double ACTIVATE_DELAY_MS = 200;
    // Texts: after a locked hole's level; the one-key and the first floating caption.
    static constexpr int32_t TEXT_LOCKED = 691, TEXT_ONE_KEY = 1538, TEXT_FIRST_CAPTION = 1539;

    GemView();
    ~GemView() override;
    std::string className() const override { return "GemView"; }

    void dataBuilder();
    void updateAll();
    void checkMer();
    void updateMerList();
    void updateList();
    void updateMerc();
    void updateGem();
    void updateGemActivate();
    void onItemChanging();

    void clickMer(const Merc& merc);
    void clickGem(const Item& item);
    void clickMercGem(int32_t hole);
    void showBtn();
    void onCloseHandler();
    void wear();
    void onekeyWear();
    void popGemBoostCur();
    void popGemBoostNext();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    // State, read by tests and tour stops.
    int32_t _touchTimes = 0;
    int32_t hasHole() const { return mInlay.holes().hasHole; }
    const std::vector<int32_t>& gemTypes() const { return mInlay.holes().gemTypes; }
    GemInlay::Mode mode() const { return mInlay.mode(); }
    GemList* list() const { return _list.get(); }
    GemMerList* merList() const { return _merList.get(); }
    engine::display::DisplayObject* hole(int32_t n) const;
    ::common::uiComponents::Scale9Button* wearButton() const { return _btnWear; }
    engine::display::DisplayObject* currentTierButton() const { return _btnGemBoostCur; }
    engine::display::DisplayObject* nextTierButton() const { return _btnGemBoostNext; }
    bool listening() const { return mBus.activeCount() > 0; }
    // Set-bonus refreshes still waiting for their delay.
    int32_t pendingActivates() const { return mPendingActivates; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();

    // The strip's heroes, as the last checkMer found them.
    std::vector<Merc> mHeroes;
    std::shared_ptr<GemList> _list;
    std::shared_ptr<GemMerList> _merList;
    std::array<engine::display::DisplayObject*, 7> _gemArr{};
    GemInlay mInlay;
    GemOneKey mOneKey;
    engine::text::TextField *_lv = nullptr, *_hp = nullptr, *_atk = nullptr, *_def = nullptr, *_name = nullptr;
    engine::text::TextField *_gemName = nullptr, *_gemDes = nullptr;
    ::common::uiComponents::Canvas* _career = nullptr;
    ::common::uiComponents::Scale9Button* _btnWear = nullptr;
    engine::display::DisplayObject *_btnGemBoostCur = nullptr, *_btnGemBoostNext = nullptr;
    engine::text::TextField *_txtGemBoostCurLevel = nullptr, *_txtGemBoostNextLevel = nullptr;
    engine::text::TextField *_txtGemBoostCurDesc1 = nullptr, *_txtGemBoostCurDesc2 = nullptr;
    engine::text::TextField *_txtGemBoostNextDesc1 = nullptr, *_txtGemBoostnextDesc2 = nullptr;
    ::common::uiComponents::BitmapEx *_bmGemBoostCur = nullptr, *_bmGemBoostNext = nullptr;
    int32_t mPendingActivates = 0;
    runtime::Subscription mStageTouch;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTimers;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::gem::view
