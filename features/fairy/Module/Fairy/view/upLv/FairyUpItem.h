#pragma once
// One food cell of the level-up page: icon, frame by quality, "Lv." and its
// level, name, and the tick while the fairy is among the fairies to be eaten.
#include <memory>
#include <string>

#include "features/fairy/Module/Fairy/view/FairyItemParts.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Fairy::view::upLv {

class FairyUpItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = FairyItemParts::LAYOUT;

    explicit FairyUpItem(Item vo = nullptr);
    ~FairyUpItem() override;
    std::string className() const override { return "FairyUpItem"; }

    void setInfo(Item vo);
    void setBlick(bool on);
    // The tick: the fairy is to be eaten.
    bool ticked() const;

    const Item& vo() const { return _vo; }
    const FairyItemParts& parts() const { return mParts; }

    bool _IsBlick = false;

protected:
    void onInitView() override;

private:
    Item _vo;
    FairyItemParts mParts;
};

}  // namespace Module::Fairy::view::upLv
