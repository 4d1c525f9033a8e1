#pragma once
// The flag page of dungeon selection (content page 2001): one full-width page
// per opened area, newest first, swiped sideways; a swipe that settles selects
// that area. When an area opens, the page scrolls to it the next time it is shown.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Copy::Entry::model {
class AreaVo;
}

namespace Module::Copy::view {

class CopyFlagList;

class CopyFlagListView : public GameBase::Main::view::ContentView {
public:
    using Area = std::shared_ptr<::Module::Copy::Entry::model::AreaVo>;
    static constexpr int32_t KEY = 2001;
    static constexpr double NEW_AREA_DELAY_MS = 1000;

    CopyFlagListView();
    ~CopyFlagListView() override;
    std::string className() const override { return "CopyFlagListView"; }

    const Area& areaVo() const { return _areaVo; }
    // Stores the area and scrolls the list to it.
    void areaVo(Area value);
    // fromEvent: an area has just opened (the catalogue's event).
    void updateAreaList(bool fromEvent = false);
    void selectArea();
    void playNewAreaOpenEffect();

    void onActive() override;
    void OnPutIntoPool() override;
    void dispose() override;

    CopyFlagList* list() const { return _itemList.get(); }
    const Area& newOpenArea() const { return _newOpenArea; }

protected:
    void onInitView() override;

private:
    void init();
    int32_t indexOf(const Area& area) const;

    std::shared_ptr<CopyFlagList> _itemList;
    Area _newOpenArea;
    Area _areaVo;
    runtime::Subscription mAreaInfo;
    runtime::Subscription mSelect;
    runtime::Subscriptions mTimers;
    runtime::Subscriptions mLoads;
};

}  // namespace Module::Copy::view
