#pragma once
// One growth material on the materials page: icon, owned count and text. Its
// icon leads to where the material comes from: an item's source pop-up, or a
// hero material's details.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
}
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercStuff2Vo;
}

namespace Module::YingLingNew::YLCailiao::YLStuff {

class YLStuffItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<Start::model::vo::MercStuff2Vo>;
    static constexpr const char* LAYOUT = "yingling/yingling_stuff.ui";
    // Row kinds: a bag item; a hero whose icon opens its details.
    static constexpr int32_t TYPE_ITEM = 1;
    static constexpr int32_t TYPE_HERO = 2;

    explicit YLStuffItem(Row row);
    std::string className() const override { return "YLStuffItem"; }

    void setInfo(Row row);
    void update(Row row) { setInfo(std::move(row)); }
    const Row& data() const { return _vo; }
    void onPicTouchHandler();

protected:
    void onInitView() override;

private:
    Row _vo;
    engine::text::TextField *_num = nullptr, *_des = nullptr;
    ::common::uiComponents::Canvas* _itemTab = nullptr;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLCailiao::YLStuff
