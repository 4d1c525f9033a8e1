#pragma once
// What the two notice tabs share: the row layout loaded before the page's
// own, the notice list refreshed from the registry in its order, and the
// registry's change event heard while the page is out of the pool.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Welfare::module {
class WelfareNoticeVo;
}
namespace Module::Welfare::components {
class GGList;
}

namespace Module::Welfare::subView {

class GGPageBase : public GameBase::Main::view::ContentView {
public:
    using Notices = std::vector<std::shared_ptr<module::WelfareNoticeVo>>;

    void updateView();
    void welfareGGChange() { updateView(); }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    const std::shared_ptr<components::GGList>& list() const { return _cellList; }

protected:
    GGPageBase(int32_t key, std::string layout, bool lastById, bool refreshFromPool);
    // Asks for the row layout, then the page's own. Called by the page's own
    // constructor: layouts the loader holds are built at once, and built from
    // here they would miss the page's own onInitView.
    void loadLayouts();
    void loadclassComplete();
    virtual void dataBuild() = 0;
    // The notices the page lists, before sorting.
    virtual Notices notices() const = 0;

    std::shared_ptr<components::GGList> _cellList;

private:
    std::string mLayout;
    bool mLastById;
    bool mRefreshFromPool;
    runtime::Subscriptions mGG, mLoad;
};

}  // namespace Module::Welfare::subView
