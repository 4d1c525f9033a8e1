#pragma once
// The bag's hero cell: portrait, level and the tick while the hero is picked
// for decomposition (the large cell shows it too). It shows no name.
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagDecomposeMer : public YLBagCell {
public:
    using Merc = std::shared_ptr<Start::model::vo::MercBaseInfo>;

    explicit YLBagDecomposeMer(Merc merc) : _vo(std::move(merc)) { setUiRPath(LAYOUT); }
    std::string className() const override { return "YLBagDecomposeMer"; }

    void setInfo(Merc merc);
    void update(Merc merc) { setInfo(std::move(merc)); }
    const Merc& data() const { return _vo; }

protected:
    void refresh() override { setInfo(_vo); }

private:
    Merc _vo;
};

}  // namespace Module::YingLingNew::YLBag::view
