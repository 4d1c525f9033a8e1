#pragma once
// What the six help list pages share: a content page on the recharge page's
// frame (its activity parts hidden) with one vertical list of help entries,
// built once the page's cell layouts are loaded and refilled from the help
// tables each time the page is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::uiComponents::LMList {
class LMList;
}

namespace Module::raiders::raidersView {

class RaidersListPage : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "welfare/welfare_cz.ui";

    using ListMaker = std::function<std::shared_ptr<::common::uiComponents::LMList::LMList>()>;
    // A fresh array of the page's entries, boxed for its list.
    using Query = std::function<std::shared_ptr<runtime::Array>()>;

    RaidersListPage(int32_t key, std::string classFile, double listX, double listY, ListMaker makeList, Query query);
    ~RaidersListPage() override;

    void updateList();
    void dataBuilder();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;

    ::common::uiComponents::LMList::LMList* list() const { return _scroll.get(); }
    const std::string& classFile() const { return mClassFile; }

protected:
    void onInitView() override;
    void _initView();

private:
    std::shared_ptr<::common::uiComponents::LMList::LMList> _scroll;
    std::string mClassFile;
    double mListX, mListY;
    ListMaker mMakeList;
    Query mQuery;
    // The cell layouts' arrival, void once the page is gone.
    runtime::Subscriptions mLoad;
};

}  // namespace Module::raiders::raidersView
