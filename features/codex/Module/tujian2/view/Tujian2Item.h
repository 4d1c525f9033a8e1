#pragma once
// A chapter of the codex: its name and "collected/total" of the kind shown.
// The same row, in its header form, heads the open chapter's hero list.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace Module::tujian2::vo {
class TujianVo;
}

namespace Module::tujian2::view {

class Tujian2Item : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Row = std::shared_ptr<vo::TujianVo>;
    static constexpr const char* LAYOUT = "tujian/tujian2_small.ui";
    static constexpr const char* HEADER_TEXTURE = "tujian_bn_down";
    static constexpr const char* ATLAS = "main";

    explicit Tujian2Item(Row vo = nullptr, bool isDown = false);
    std::string className() const override { return "Tujian2Item"; }

    void setInfo(Row vo);
    const Row& vo() const { return _vo; }
    engine::text::TextField* chapterText() const { return _des; }
    engine::text::TextField* numText() const { return _num; }

protected:
    void onInitView() override;

private:
    Row _vo;
    bool _isDowm = false;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _num = nullptr;
};

}  // namespace Module::tujian2::view
