// The flag page: area pages with their flags, rates, icons and badges, the
// level-limit line, the opening effects and their waits, and the flag tap.
#include <gtest/gtest.h>

#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/text/TextField.h"
#include "features/copy/Module/Copy/view/CopyFlagItem.h"
#include "features/copy/Module/Copy/view/CopyFlagList.h"
#include "features/copy/Module/Copy/view/CopyFlagListView.h"
#include "features/copy/Module/Copy/view/CopyFlagView.h"
#include "tests/features/copy/support/CopyEnv.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/data/DataProvider.h"
#include "ui/common/uiComponents/help/ScrollPanelHelp.h"

namespace copytest {
namespace {

using Module::Copy::view::CopyFlagItem;
using Module::Copy::view::CopyFlagListView;
using Module::Copy::view::CopyFlagView;
using Texts = std::vector<std::string>;

class CopyFlags : public CopyEnv {
protected:
    // Gives null when the catalogue lists no area with this id.
    std::shared_ptr<Module::Copy::Entry::model::AreaVo> area(int32_t id) {
        for (const auto& a : catalogue().getAreaList())
            if (a->id == id) return a;
        return nullptr;
    }
    // An area page with its set-up done.
    std::shared_ptr<CopyFlagView> page(int32_t areaId) {
        // The order matters: the page needs its skin before `startUi`, the flags are then waited
        // for one by one, and the area is set again last, when every flag has a layout to fill.
        auto view = std::make_shared<CopyFlagView>(area(areaId));
        EXPECT_TRUE(until([&] { return view->skin() != nullptr; }));
        view->startUi();
        for (const auto& flag : view->flags()) EXPECT_TRUE(until([&] { return flag->skin() != nullptr; }));
        view->areaVo(view->areaVo());
        return view;
    }
    static std::string icon(engine::display::DisplayObject* flag, const char* name) {
        auto* bitmap = dynamic_cast<common::uiComponents::BitmapEx*>(child(flag, name));
        return bitmap ? bitmap->textureName() : "<none>";
    }
    // Hidden flags are skipped because the page keeps spare ones; their dungeon is not read. The
    // ids come in flag order.
    static std::vector<int32_t> shownCopies(const CopyFlagView& view) {
        std::vector<int32_t> ids;
        for (const auto& flag : view.flags())
            if (flag->visible()) ids.push_back(flag->copyVo()->id);
        return ids;
    }
};

TEST_F(CopyFlags, APageShowsOneFlagPerOpenDungeonAndReusesItsFlags) {
    progress({{kFirstA, 100}, {kFirstB, 40}, {kFirstKey, 0}, {kSecondA, 0}});
    auto view = page(1);
    EXPECT_EQ(shownCopies(*view), (std::vector<int32_t>{kFirstA, kFirstB, kFirstKey}));
    EXPECT_EQ(textOf(view.get(), "_N_label_copy_chaptername"), "1 First");
    view->areaVo(area(2));
    // Area 2 has one open dungeon but the three flags from area 1 remain; the two left over are
    // merely hidden.
    EXPECT_EQ(view->flags().size(), 3u);
    EXPECT_EQ(shownCopies(*view), std::vector<int32_t>{kSecondA});
    // The page follows the catalogue: a second dungeon opens.
    progress({{kSecondKey, 0}});
    // `progress` adds to what is already open, so kSecondA is still there, and the page refreshes
    // without its area being set again.
    EXPECT_EQ(shownCopies(*view), (std::vector<int32_t>{kSecondA, kSecondKey}));
    view->dispose();
}

TEST_F(CopyFlags, AFlagShowsRateIconAndBadge) {
    struct Case {
        int32_t copy, rate, hideRate, hideOpen, quality;
        std::string rateText;
        uint32_t colour;
        std::string icon;
        bool badge;
        std::string badgeTexture;
    };
    // Rate 0 reads "NEW!!" in green and other rates are white percentages, except that the key
    // dungeon at 40 shows no text. The flag is qizi3 below 100. At 100 it is qizi when hideOpen is
    // 1 and hideRate is 30, but qizi2 once hideRate is 100 or hideOpen is 0. Quality 3 replaces
    // the flag icon, while qualities 1 and 2 add a badge.
    const Case cases[] = {
        {kFirstA, 0, 0, 0, 1, "NEW!!", 0x00FF00, "copy_icon_qizi3", true, "copy_icon_yhg"},
        {kFirstA, 40, 0, 0, 2, "40%", 0xFFFFFF, "copy_icon_qizi3", true, "copy_icon_jhg"},
        {kFirstA, 100, 30, 1, 0, "100%", 0xFFFFFF, "copy_icon_qizi", false, ""},
        {kFirstA, 100, 100, 1, 0, "100%", 0xFFFFFF, "copy_icon_qizi2", false, ""},
        {kFirstA, 100, 0, 0, 0, "100%", 0xFFFFFF, "copy_icon_qizi2", false, ""},
        {kFirstA, 20, 0, 0, 3, "20%", 0xFFFFFF, "ysmg_icon_ta01", false, ""},
        {kFirstKey, 40, 0, 0, 0, "", 0xFFFFFF, "copy_icon_qizi3", false, ""},
        {kFirstKey, 0, 0, 0, 0, "NEW!!", 0x00FF00, "copy_icon_qizi3", false, ""},
    };
    // One flag goes through all the cases, so each must also undo the one before: the third row,
    // for example, has to hide the badge that the second row showed.
    auto flag = std::make_shared<CopyFlagItem>();
    ASSERT_TRUE(until([&] { return flag->skin() != nullptr; }));
    for (const auto& c : cases) {
        progress({{c.copy, c.rate, c.hideRate, c.hideOpen}});
        auto copy = catalogue().getCopyVo(c.copy);
        // Set on the catalogue's own object after `progress` and before `setInfo`, which is when
        // the flag takes its values from it.
        copy->quality = c.quality;
        flag->setInfo(copy);
        const std::string at = std::to_string(c.copy) + " at " + std::to_string(c.rate);
        EXPECT_EQ(textOf(flag.get(), "_N_label_copy_flagitemname"), copy->name) << at;
        auto* rate = dynamic_cast<engine::text::TextField*>(child(flag.get(), "_N_label_copy_flagitemrate"));
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->text(), c.rateText) << at;
        EXPECT_EQ(rate->color(), c.colour) << at;
        EXPECT_EQ(icon(flag.get(), "_N_bitmapex_copy_flagitemicon"), c.icon) << at;
        EXPECT_EQ(shown(flag.get(), "_N_bitmapex_hg"), c.badge) << at;
        // A hidden badge may keep an old texture, so the name is compared just when the badge is
        // visible.
        if (c.badge) {
            EXPECT_EQ(icon(flag.get(), "_N_bitmapex_hg"), c.badgeTexture) << at;
        }
        EXPECT_EQ(flag->x(), copy->x);
        EXPECT_EQ(flag->y(), copy->y);
    }
    flag->dispose();
}

TEST_F(CopyFlags, TheLevelLimitLineShowsOnlyOnItsAreasPage) {
    progress({{kFirstA, 100}, {kFirstB, 40}, {kSecondA, 0}});
    auto first = page(1);
    auto second = page(2);
    EXPECT_EQ(textOf(first.get(), "_N_label_copy_lev_limit"), "");
    levelLimit(kSecondA, 25);
    // Both pages hear the event, yet only the one whose area holds the limited dungeon fills its
    // line.
    GameBase::MinorFight::event::MinorDispatcher::getInstance()->simpleDispatch(
        GameBase::MinorFight::event::SceneEvent::COPY_LEV_LIMIT_CHANGE);
    // The level 25 stands between the text entries t773 and t774, which appear here as their bare
    // keys.
    EXPECT_EQ(textOf(second.get(), "_N_label_copy_lev_limit"), "t77325t774");
    EXPECT_EQ(textOf(first.get(), "_N_label_copy_lev_limit"), "");
    levelLimit(9999, 25);  // a dungeon nobody knows
    // Called directly instead of through the event. A dungeon that cannot be found clears the line
    // that was showing.
    second->copyLimitChange();
    EXPECT_EQ(textOf(second.get(), "_N_label_copy_lev_limit"), "");
    first->dispose();
    second->dispose();
}

TEST_F(CopyFlags, ANewDungeonPlaysItsEffectOnceItsAreaWasSelected) {
    progress({{kFirstA, 100}});
    auto view = page(1);
    progress({{kFirstB, 0}});  // one new dungeon: "COPY_OPEN", nothing selected yet
    // The full delay passes without an effect because the area has not been selected since the
    // dungeon opened; the effect stays pending.
    step(CopyFlagView::EFFECT_DELAY_MS);
    EXPECT_EQ(view->flags()[1]->playing(), nullptr);
    EXPECT_TRUE(view->existEffectToPlay());

    catalogue().areaVo(area(2));  // another area: nothing
    EXPECT_FALSE(view->allowPlayOpenEffect());
    catalogue().areaVo(area(1));
    // Selecting the page's own area uses up the pending mark and starts the wait, so from here on
    // only the timer decides.
    EXPECT_FALSE(view->existEffectToPlay());
    // One millisecond short of the delay nothing plays, and the next one starts it, which pins the
    // wait to exactly EFFECT_DELAY_MS.
    step(CopyFlagView::EFFECT_DELAY_MS - 1);
    EXPECT_EQ(view->flags()[1]->playing(), nullptr);
    step(1);
    EXPECT_NE(view->flags()[1]->playing(), nullptr);
    EXPECT_EQ(view->flags()[1]->effectPath(), CopyFlagItem::NORMAL_OPEN_EFFECT);
    EXPECT_EQ(view->flags()[0]->playing(), nullptr);
    view->flags()[1]->onPlayEnd();
    EXPECT_EQ(view->flags()[1]->playing(), nullptr);

    // A pending effect ends with the page going to the pool.
    catalogue().copyVo = nullptr;
    progress({{kFirstKey, 0, 0, 0}});
    catalogue().areaVo(area(1));
    // Cancelled after the area was selected but before the delay has run, so letting the whole
    // delay pass must leave the third flag still.
    view->cancelTimers();
    step(CopyFlagView::EFFECT_DELAY_MS);
    EXPECT_EQ(view->flags()[2]->playing(), nullptr);
    view->dispose();
}

TEST_F(CopyFlags, TappingAFlagOpensItsInformationOrRefusesAnOldKeyMaze) {
    progress({{kFirstA, 100}, {kFirstB, 100}, {kFirstKey, 0}});
    progress({{kSecondA, 0}});
    auto view = page(1);
    // Clears earlier content events so that just those from the taps are compared.
    takeContent();
    for (const auto& flag : view->flags()) flag->copy_flagitemTouchHandler();
    // Three flags are tapped but two events arrive: the key maze answers with the warning t994
    // instead. It still becomes the catalogue's current dungeon, as the last check shows.
    EXPECT_EQ(takeContent(), (Texts{"evt_show_content_2002 2002", "evt_show_content_2002 2002"}));
    EXPECT_EQ(tip(), "WarnTip: t994");
    EXPECT_EQ(catalogue().copyVo->id, kFirstKey);
    view->dispose();
}

TEST_F(CopyFlags, ANewAreaScrollsIntoViewASecondAfterThePageIsShownAgain) {
    progress({{kFirstA, 100}});
    auto list = std::make_shared<CopyFlagListView>();
    // The inner list is waited for as well as the skin, since the test reads its data right away.
    ASSERT_TRUE(until([&] { return list->skin() != nullptr && list->list() != nullptr; }));
    list->areaVo(area(1));
    EXPECT_EQ(list->list()->data()->length(), 1u);
    progress({{kSecondA, 0}});  // area 2 opens while the page is in the pool
    // The list follows the catalogue even while not shown, and the new area is remembered until a
    // scroll has dealt with it.
    EXPECT_EQ(list->list()->data()->length(), 2u);
    ASSERT_NE(list->newOpenArea(), nullptr);
    EXPECT_EQ(list->newOpenArea()->id, 2);

    list->onActive();
    list->OnPutIntoPool();  // pooled before the scroll: the wait ends with it
    step(CopyFlagListView::NEW_AREA_DELAY_MS);
    // Pooling stops the timer but keeps the remembered area, so the next showing can start a full
    // new wait.
    ASSERT_NE(list->newOpenArea(), nullptr);
    list->OnGetFromPool();
    list->onActive();
    step(CopyFlagListView::NEW_AREA_DELAY_MS);
    // The remembered area is cleared once the scroll is done, so it is not scrolled to again at a
    // later showing.
    EXPECT_EQ(list->newOpenArea(), nullptr);

    // A swipe that settles on a page selects its area.
    list->list()->scrollHelp()->currentIndex = 1;
    // The settled index is turned into an area here: index 1 selects area 1, although area 2 is in
    // the list too.
    list->selectArea();
    EXPECT_EQ(catalogue().areaVo()->id, 1);
    list->dispose();
}

}  // namespace
}  // namespace copytest
