#pragma once
// The band detail of the titles pop-up ("title/item_big.ui"): the chosen band
// row's title, attribute and place, and the names of all holders of places 4
// to 10 of its type, one a line. A touch of its background closes it.
#include <cstdint>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}

namespace Module::title::view {

class TitleItemBig : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "title/item_big.ui";
    static constexpr int32_t TEXT_TITLE = 1362;
    static constexpr int32_t TEXT_BACK = 1334;
    static constexpr int32_t TEXT_ADDS = 1288;

    TitleItemBig();
    ~TitleItemBig() override;
    std::string className() const override { return "TitleItemBig"; }

    void updateList();
    void changeState();
    engine::text::TextField* nameListTF() const { return _nameListTF; }
    void dispose() override;

protected:
    void onInitView() override;

private:
    engine::text::TextField* _nameListTF = nullptr;
    runtime::Subscription mTouch;
};

}  // namespace Module::title::view
