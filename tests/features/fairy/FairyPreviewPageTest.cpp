// The fairy preview page: the previewed fairy's card, name, level and every
// level row in level order, again for a second fairy from the pool.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/view/FairyItem.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewList.h"
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewView.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "services/common/Consts/Color.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace fairytest {
namespace {

using Module::Fairy::controller::FairyCtrl;
using Module::Fairy::view::preview::FairyPreviewList;
using Module::Fairy::view::preview::FairyPreviewView;

// Opens the preview page through the controller for a chosen item and checks what its fields then
// show. Each opening goes through preview(), which hands the item over first, raises the show
// event, waits for the layout and refreshes the page; levels() reads the rows back from the list's
// data. The test works on one page object throughout, so its later steps also show what is left
// over from the fairy before.
class FairyPreviewPageTest : public FairyEnv {
protected:
    void SetUp() override {
        FairyEnv::SetUp();
        if (!ready()) return;
        connect();
    }
    FairyPreviewView& preview(const std::shared_ptr<Module::Item::Record::ItemBase>& item) {
        FairyCtrl::getInstance()->showPreview(item);
        raise("evt_show_ui_116");
        auto page = FairyCtrl::getInstance()->previewView();
        EXPECT_TRUE(page);
        EXPECT_TRUE(testsupport::runLoopUntil([&] { return page->list() && page->card() && page->card()->skin(); }));
        // The refresh comes after the wait because it fills the list and the card, which may only
        // be there once the loop has run.
        page->onActive();
        return *page;
    }
    static std::vector<int32_t> levels(FairyPreviewView& page) {
        std::vector<int32_t> out;
        const auto& provider = page.list()->DataProvider();
        // A list without a provider reads the same as one with no rows.
        if (!provider) return out;
        for (const auto& row : *provider->data()) out.push_back(FairyPreviewList::unbox(row)->lv);
        return out;
    }
};

TEST_F(FairyPreviewPageTest, TwoFairiesOneAfterTheOther) {
    auto& page = preview(own(21, SPRITE, 0, 4));
    EXPECT_EQ(page.nameText()->text(), "Sprite");
    EXPECT_EQ(page.nameText()->color(), ::common::Consts::Color::StarColor(3));
    EXPECT_EQ(page.levelText()->text(), "Lv.4");
    EXPECT_EQ(page.card()->vo()->world_id, 21);
    EXPECT_EQ(levels(page), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "listed out of order";

    // The address is kept before the page goes back, so that the next opening can be compared with
    // it.
    auto* first = &page;
    first->splitBack();
    auto& again = preview(own(22, WISP, 0, 1));
    EXPECT_EQ(&again, first) << "the pooled page";
    EXPECT_EQ(again.nameText()->text(), "Wisp");
    EXPECT_EQ(again.nameText()->color(), ::common::Consts::Color::StarColor(4));
    EXPECT_EQ(again.levelText()->text(), "Lv.1");
    EXPECT_EQ(levels(again), (std::vector<int32_t>{1, 2, 3}));

    // No level rows: an empty list; no definition: only the card changes.
    preview(own(23, GLOW, 0, 2));
    EXPECT_TRUE(levels(again).empty());
    preview(own(24, 9999, 0, 5));
    EXPECT_EQ(again.card()->vo()->world_id, 24);
    // Item 24 is level 5, but without a definition the name and level stay those of item 23, Glow
    // at level 2.
    EXPECT_EQ(again.nameText()->text(), "Glow");
    EXPECT_EQ(again.levelText()->text(), "Lv.2");
}

}  // namespace
}  // namespace fairytest
