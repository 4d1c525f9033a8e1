#pragma once
// One holder row of the titles pop-up ("title/item_small.ui"): the title, its
// attribute, the place and the holder. The row of place 4 stands for the band
// of places 4 to 10: it shows a hint, and a touch opens the band's detail.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Socket::title {
class SCMD4803Info;
}
namespace common::Consts {
class ColorTxt2;
}
namespace engine::text {
class TextField;
}

namespace Module::title::view {

class TitleItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Holder = std::shared_ptr<Socket::title::SCMD4803Info>;
    static constexpr const char* LAYOUT = "title/item_small.ui";
    static constexpr int32_t BAND_RANK = 4;
    static constexpr const char* BAND_TEXT = "4~10";
    static constexpr int32_t TEXT_PLACE = 1283;
    static constexpr int32_t TEXT_AND_OTHERS = 1284;
    static constexpr int32_t TEXT_READ = 1335;

    explicit TitleItem(Holder vo);
    ~TitleItem() override;
    std::string className() const override { return "TitleItem"; }

    void setInfo(Holder vo);
    const Holder& vo() const { return _vo; }
    // A touch of a band row chooses it and opens the detail; other rows do nothing.
    void changeState();
    void dispose() override;

    // The place text of a title's band or place: "desc" and text 1283 with the place.
    static std::string placeText(const std::string& desc, int32_t rank);

protected:
    void onInitView() override;

private:
    Holder _vo;
    engine::text::TextField* _title = nullptr;
    engine::text::TextField* _att = nullptr;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _rank = nullptr;
    engine::text::TextField* _tips = nullptr;
    std::shared_ptr<common::Consts::ColorTxt2> _titleColor, _rankColor, _attrColor;
    runtime::Subscription mTouch;
};

}  // namespace Module::title::view
