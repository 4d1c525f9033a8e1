#pragma once
// One level row of the fairy preview page: "Lv." and the level, and the level's description.
#include <memory>
#include <string>
#include <utility>

#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::text {
class TextField;
}
namespace Module::Fairy::vo {
class FairyAttriVo;
}

namespace Module::Fairy::view::preview {

class FairyPreviewItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Vo = std::shared_ptr<vo::FairyAttriVo>;
    static constexpr const char* LAYOUT = "fairy/fairy_viewitem.ui";

    explicit FairyPreviewItem(Vo vo = nullptr);
    std::string className() const override { return "FairyPreviewItem"; }

    void setInfo(Vo vo);
    // The list's refresh of a recycled row.
    void update(Vo vo) { setInfo(std::move(vo)); }
    const Vo& vo() const { return _vo; }

protected:
    void onInitView() override;

private:
    Vo _vo;
    engine::text::TextField* _lv = nullptr;
    engine::text::TextField* _des = nullptr;
};

}  // namespace Module::Fairy::view::preview
