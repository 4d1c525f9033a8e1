#pragma once
// The top ten of a summon event ranking, three rows a page; every cell knows
// the page's window key, which names the ranked value.
#include <cstdint>
#include <memory>
#include <string>

#include "features/summon/Module/YingLingNew/CallActivity/view/rank/YLCallRankItem.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::YingLingNew::CallActivity::view::rank {

class YLCallRankList : public ::common::uiComponents::LMList::LMList {
public:
    using Item = std::shared_ptr<Socket::rankCmd::SCMD1306Node>;

    YLCallRankList() : LMList(595, 106, 3, 0, 1, 1, 0, 0) {}
    static runtime::Value box(const Item& item) { return runtime::Value::box(item); }
    static Item unbox(const runtime::Value& data) {
        const Item* item = data.unbox<Item>();
        return item ? *item : nullptr;
    }
    std::string className() const override { return "YLCallRankList"; }

    void setKey(int32_t key) { m_popKey = key; }
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        return std::make_shared<YLCallRankItem>(unbox(data), m_popKey, false);
    }
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<YLCallRankItem*>(renderer.get())) cell->update(unbox(data), m_popKey);
    }

private:
    int32_t m_popKey = -1;
};

}  // namespace Module::YingLingNew::CallActivity::view::rank
