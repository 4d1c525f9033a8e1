#pragma once
// Base of the hero bag's three tabs: the cell layout is loaded before the
// tab's own; the grid and the large cell take the places of the layout's
// "_list" and "_item". The window adds and removes the tab's bus listeners as
// it opens and closes, and asks it to refresh when it opens.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents::LMList {
class LMList;
}
namespace engine::text {
class TextField;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagCell;

class YLBagTab : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    // Texts of the detail area.
    static constexpr const char* NAME = "_N_label_name";
    static constexpr const char* DES_1 = "_N_label_des_1";
    static constexpr const char* DES_2 = "_N_label_des_2";

    YLBagTab() = default;
    ~YLBagTab() override;

    void addEvent();
    void removeEvent();
    size_t listening() const { return mBus.size(); }
    // Rebuilds the grid and the detail area once the layout is built.
    virtual void updateInfo() = 0;
    virtual void updateList() = 0;
    ::common::uiComponents::LMList::LMList* list() const { return mList.get(); }
    YLBagCell* largeCell() const { return mItem.get(); }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* des1Text() const { return _des1; }
    engine::text::TextField* des2Text() const { return _des2; }

    void dispose() override;

protected:
    virtual void listen(runtime::Subscriptions& bus) = 0;
    // Loads the cells' layout, then the tab's; called by each tab class's own
    // constructor (a cached layout is built at once).
    void loadLayouts(const char* layout);
    // Puts the grid and the large cell in their places and binds the texts.
    void placeParts(std::shared_ptr<::common::uiComponents::LMList::LMList> list, std::shared_ptr<YLBagCell> item);

    engine::text::TextField *_name = nullptr, *_des1 = nullptr, *_des2 = nullptr;
    runtime::Subscriptions mTouches;

private:
    std::shared_ptr<::common::uiComponents::LMList::LMList> mList;
    std::shared_ptr<YLBagCell> mItem;
    runtime::Subscriptions mBus;
};

}  // namespace Module::YingLingNew::YLBag::view
