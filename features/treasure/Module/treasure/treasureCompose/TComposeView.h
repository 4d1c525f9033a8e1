#pragma once
// The treasure composition page (window key 121): one row per composition of
// which the player holds at least one piece, those with enough pieces first;
// a row composes as many treasures as its pieces allow in one request (1215).
// The server's success brings the award tip and the tab's count.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::Item::Main {
class ItemManager;
}
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}
namespace Module::treasure::vo {
class TreasureCpCfg;
}

namespace Module::treasure::treasureCompose {

class TComposeList;

class TComposeView : public GameBase::Main::view::ContentView {
public:
    using Row = std::shared_ptr<vo::TreasureCpCfg>;
    static constexpr const char* LAYOUT = "yingling/yingling_cailiao.ui";
    static constexpr int32_t TEXT_AWARD_TITLE = 89;
    // The main screen's tab whose count the page sets.
    static constexpr int32_t TAB_TYPE = 8;

    TComposeView();
    ~TComposeView() override;
    std::string className() const override { return "TComposeView"; }

    void init();
    void addEvent();
    void removeEvent();
    void updateList();
    // Rows with enough pieces first, then higher quality, higher level, lower id.
    bool sortStuff(const Row& a, const Row& b) const;
    // sortStuff with each row's count already read.
    bool sortByKeys(int32_t ea, const Row& a, int32_t eb, const Row& b) const;
    int32_t isEnough(const Row& row) const;
    void showSuccess();

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    TComposeList* list() const { return _list.get(); }
    // The rows in the list's order, as last given to it.
    const std::vector<Row>& rows() const { return mRows; }

protected:
    void onInitView() override;

private:
    std::shared_ptr<TComposeList> _list;
    std::shared_ptr<YingLingNew::Start::model::YLStartManager> _ylManager;
    std::shared_ptr<Module::Item::Main::ItemManager> _itemManager;
    std::vector<Row> mRows;
    runtime::Subscriptions mBus;
};

}  // namespace Module::treasure::treasureCompose
