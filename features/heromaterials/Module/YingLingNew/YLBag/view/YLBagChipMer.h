#pragma once
// The bag's fragment cell: the hero the fragments compose into, owned against
// needed (red while short), the tick on the selected row.
#include <memory>
#include <string>

#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagCell.h"

namespace Module::YingLingNew::Start::model::vo {
class MercStuff1Vo;
}

namespace Module::YingLingNew::YLBag::view {

class YLBagChipMer : public YLBagCell {
public:
    using Row = std::shared_ptr<Start::model::vo::MercStuff1Vo>;

    explicit YLBagChipMer(Row row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }
    std::string className() const override { return "YLBagChipMer"; }

    void setInfo(Row row);
    void update(Row row) { setInfo(std::move(row)); }
    const Row& data() const { return _vo; }

protected:
    void refresh() override { setInfo(_vo); }

private:
    Row _vo;
};

}  // namespace Module::YingLingNew::YLBag::view
