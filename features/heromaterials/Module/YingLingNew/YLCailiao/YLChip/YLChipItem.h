#pragma once
// One fragment row on the fragment page: the hero it composes into, owned
// against needed, and the compose button while enough are owned (one touch
// asks for as many heroes as the fragments allow).
#include <cstdint>
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::uiComponents {
class Canvas;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::YingLingNew::Start::model::vo {
class MercStuff1Vo;
}

namespace Module::YingLingNew::YLCailiao::YLChip {

class YLChipItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<Start::model::vo::MercStuff1Vo>;
    static constexpr const char* LAYOUT = "yingling/yingling_chip.ui";
    static constexpr int32_t TEXT_COMPOSE = 633;
    static constexpr int32_t TEXT_CAPTION_1 = 1584;
    static constexpr int32_t TEXT_CAPTION_2 = 1585;
    static constexpr int32_t TEXT_SHORT = 1586;

    explicit YLChipItem(Row row);
    std::string className() const override { return "YLChipItem"; }

    void setInfo(Row row);
    void update(Row row) { setInfo(std::move(row)); }
    const Row& data() const { return _vo; }
    // Heroes one touch of the compose button asks for.
    int32_t cpNum() const { return _cpNum; }
    void onTouchHandler();
    void onPicTouchHandler();

protected:
    void onInitView() override;

private:
    Row _vo;
    int32_t _cpNum = 1;
    engine::text::TextField *_itemNum = nullptr, *_name = nullptr, *_merCost = nullptr, *_des = nullptr,
                            *_redTxt = nullptr;
    ::common::uiComponents::Scale9Button* _btnCp = nullptr;
    ::common::uiComponents::Canvas *_itemTab = nullptr, *_rankTab = nullptr, *_redTab = nullptr, *_career = nullptr,
                                   *_jy = nullptr;
    YLCailiaoViews::Stars _starArr{};
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::YLCailiao::YLChip
