#pragma once
// The emblem transfer page (window key 94): the layout of a transfer between
// two emblems, with two empty emblem cells beside their add buttons and every
// emblem label kept empty. It chooses nothing, costs nothing and sends nothing;
// no tab lists it and only its window event opens it.
#include <array>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}
namespace Module::emblem::wear {
class EmblemItem;
}

namespace Module::emblem::trans {

class EmblemTransView : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_deliver.ui";
    // The shared cell layout the page loads before its own.
    static constexpr const char* SHARED_LAYOUT = "emblem/emblem_mer3.ui";
    // A cell sits this far left of its add button and this far below its top.
    static constexpr double CELL_LEFT = 70, CELL_DOWN = 10;

    EmblemTransView();
    ~EmblemTransView() override;
    std::string className() const override { return "EmblemTransView"; }

    void dataBuild();
    void updateAll();
    void updateEquips();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    wear::EmblemItem* cell(int32_t i) const { return i == 1 ? _equip1.get() : i == 2 ? _equip2.get() : nullptr; }

protected:
    void onInitView() override;

private:
    void addEvent();
    void removeEvent();

    std::shared_ptr<wear::EmblemItem> _equip1, _equip2;
    // Names, grades, levels, attributes and wearers: emptied on every refresh.
    std::array<engine::text::TextField*, 13> mEmblemTexts{};
    runtime::Subscriptions mBus;
};

}  // namespace Module::emblem::trans
