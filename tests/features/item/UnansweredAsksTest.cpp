// What the item store and controller do when no later feature answers: no
// experience food, gift-bag contents not taken.
#include <gtest/gtest.h>

#include "features/item/Module/Item/Main/ItemControllerGiftBagAsks.h"
#include "features/item/Module/Item/Main/ItemManagerAsks.h"

namespace {

using ::common::Seams::Seam;

TEST(UnansweredItemAsks, NoExpCardsAndNoGiftBagReceiver) {
    EXPECT_TRUE(Seam<Module::Item::Main::ItemManagerAsks>::ask().expCards().empty());
    for (int32_t type : {2, 3, 4})
        EXPECT_FALSE(Seam<Module::Item::Main::ItemControllerGiftBagAsks>::ask().giftBagContents(type, nullptr)) << type;
}

}  // namespace
