#pragma once
// One cell showing a fairy the player owns: icon, frame by quality, "Lv." and
// its level, name; the selection frame is the cell's highlight and the check
// mark the item chosen on its screen (EmblemMgr::select_dic under `mode`).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/fairy/Module/Fairy/view/FairyItemParts.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::emblem::Manager {
class EmblemMgr;
}

namespace Module::Fairy::view {

class FairyItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Module::Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = FairyItemParts::LAYOUT;

    explicit FairyItem(Item vo = nullptr);
    ~FairyItem() override;
    // An empty cell for worn-fairy slot `slot` of a page's screen `mode`, calling
    // `ended` when a touch ends on it (the listener kept in `touches`).
    static std::shared_ptr<FairyItem> slotCell(int32_t mode, int32_t slot, runtime::Subscriptions& touches,
                                               std::function<void()> ended);
    std::string className() const override { return "FairyItem"; }

    void setInfo(Item vo);
    void setBlick(bool on);
    // The check mark: the screen's chosen item is this cell's (never for a world id below 1).
    virtual bool checked() const;

    const Item& vo() const { return _vo; }
    const FairyItemParts& parts() const { return mParts; }

    // The screen number whose chosen item the cell marks (0: none).
    int32_t mode = 0;
    // The worn-fairy slot the cell stands for (1-6), 0 for none.
    int32_t _isEquip = 0;
    bool _IsBlick = false;

protected:
    void onInitView() override;

private:
    Item _vo;
    std::shared_ptr<emblem::Manager::EmblemMgr> _emblemMgr;
    FairyItemParts mParts;
};

}  // namespace Module::Fairy::view
