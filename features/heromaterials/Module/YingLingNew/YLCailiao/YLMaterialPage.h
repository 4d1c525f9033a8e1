#pragma once
// Base of the four material pages (content keys 50, 51, 52 and 65): the cell
// layout is loaded before the page's own, the page asks for its data when
// shown, and its bus listeners live while it is out of the pool and active:
// made when taken from the pool, when its data is built and when it becomes
// active; dropped when it is pooled or deactivated. A page that comes back
// active rebuilds its list, since it heard nothing meanwhile.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::uiComponents::LMList {
class LMList;
}

namespace Module::YingLingNew::YLCailiao {

class YLMaterialPage : public GameBase::Main::view::ContentView {
public:
    explicit YLMaterialPage(int32_t key);
    ~YLMaterialPage() override;

    void dataBuilder();
    void addEvent();
    void removeEvent();
    // Rebuilds the list from the stores; nothing before the layout is built.
    virtual void updateList() = 0;
    // Bus listeners registered now.
    size_t listening() const { return mBus.size(); }
    ::common::uiComponents::LMList::LMList* list() const { return mList.get(); }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

protected:
    // The page's bus listeners, added to `bus`.
    virtual void listen(runtime::Subscriptions& bus) = 0;
    // Loads the cells' layout, then the page's. Called by each page class's own
    // constructor: a cached layout is built at once, and onInitView must reach
    // the class's own.
    void loadLayouts(const char* cellLayout, const char* layout);
    void placeList(std::shared_ptr<::common::uiComponents::LMList::LMList> list, double x, double y);

    runtime::Subscriptions mTouches;

private:
    std::shared_ptr<::common::uiComponents::LMList::LMList> mList;
    runtime::Subscriptions mBus;
};

}  // namespace Module::YingLingNew::YLCailiao
