#pragma once
// The achievements page (content key 300, layout "chengjiu/chengjiu.ui"): one
// row per stored achievement, claimable first, then those in progress, each by
// id, the finished ones last. It follows the model's bus events while it is out
// of the content-view pool.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/rewards/Module/chengjiu/model/vo/ChengJiuRowVo.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Socket::chengjiu {
class SCMD2902;
}

namespace Module::chengjiu {

namespace view {
class ChengJiuList;
}

class ChengJiu : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 300;
    static constexpr const char* LAYOUT = "chengjiu/chengjiu.ui";
    static constexpr double LIST_X = 22;
    static constexpr double LIST_Y = 13;

    ChengJiu();
    ~ChengJiu() override;
    std::string className() const override { return "ChengJiu"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void addEvent();
    void delEvent();
    void onListUpdate();
    void onAddItem(int32_t id);
    void updateInfo() {}
    model::vo::ChengJiuRowVo getObj(const Socket::chengjiu::SCMD2902& record) const;
    // The rows in page order: state, claimable before not, id.
    static void sortRows(std::vector<model::vo::ChengJiuRowVo>& rows);

    const std::shared_ptr<view::ChengJiuList>& grid() const { return _grid; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    std::shared_ptr<view::ChengJiuList> _grid;
    runtime::Subscriptions mBus;
};

}  // namespace Module::chengjiu
