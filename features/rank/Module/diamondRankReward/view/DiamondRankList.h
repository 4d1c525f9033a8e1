/*
 * Carries ranking records through the list as boxed values and turns each into a DiamondRankItem,
 * newly made or refilled.
 */
#pragma once
// The ten places of a diamond ranking, three rows a page.
#include <memory>
#include <string>

#include "features/rank/Module/diamondRankReward/view/DiamondRankItem.h"
#include "net/Socket/rankCmd/SCMD1306Node.h"
#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::diamondRankReward::view {

class DiamondRankList : public ::common::uiComponents::LMList::LMList {
public:
    using Node = DiamondRankItem::Node;
    DiamondRankList() : LMList(595, 106, 3, 0, 1, 1, 0, 0) {}
    std::string className() const override { return "DiamondRankList"; }
    static runtime::Value box(const Node& node) { return runtime::Value::box(node); }
    // A value that holds no Node gives null, which the item draws as an empty place.
    static Node unbox(const runtime::Value& data) {
        const Node* node = data.unbox<Node>();
        return node ? *node : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override {
        // False because list rows never stand for the player's own row; DiamondRankView makes that
        // one itself.
        return std::make_shared<DiamondRankItem>(unbox(data), false);
    }
    // Reuses the row already built, so scrolling needs no new layout.
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override {
        if (auto* cell = dynamic_cast<DiamondRankItem*>(renderer.get())) cell->updateInfo(unbox(data));
    }
};

}  // namespace Module::diamondRankReward::view
