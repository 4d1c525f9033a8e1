#pragma once
// The points-exchange page: the player's points of one exchange type and a row
// per offer of that type from the item feature's exchange table. Five features
// open their own page (emblem tower 1 under 77, fairies 2 under 109, guild
// battle 3 under 113, summoning 4 under 307, arena 5 under 1908). While taken
// from the pool it follows the player's currencies; every currency change
// shows the offers again from count 1.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}

namespace Module::Fairy::view::change {

class FairyChangeList;

class FairyChangeView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_change.ui";
    static constexpr const char* ITEM_LAYOUT = "fairy/fairy_change_item.ui";
    static constexpr int32_t TEXT_POINTS = 1523;
    static constexpr double LIST_X = 25, LIST_Y = 73;

    FairyChangeView(int32_t type, int32_t key);
    ~FairyChangeView() override;
    std::string className() const override { return "FairyChangeView"; }

    void updatePoint();
    void updateList();
    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;

    FairyChangeList* list() const { return _scroll.get(); }
    engine::text::TextField* pointText() const { return _point; }

    // The exchange type shown.
    int32_t TYPE = 0;

protected:
    void onInitView() override;

private:
    // A page leaving the screen ends a press held on a row.
    void stopRows();

    engine::text::TextField* _point = nullptr;
    std::shared_ptr<FairyChangeList> _scroll;
    runtime::Subscriptions mBus;
};

}  // namespace Module::Fairy::view::change
