#pragma once
// A content page about one hero: a strip of heroes of one picker purpose (its
// first pick is the hero shown), the hero and item stores it reads, and the
// bag's and heroes' change notices that redraw it. The pages that dress a hero
// in emblems, fairies, treasures or equipment stand over it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Consts {
class ColorTxt2;
}
namespace engine::text {
class TextField;
}
namespace Socket::yinglingCmd {
class SCMD1501Info;
}
namespace Module::Item::Record {
class ItemBase;
}
namespace Module::YingLingNew::SelectHelper::model {
class YLSelectManager;
}
namespace Module::YingLingNew::Start::model {
class YLStartManager;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercInitCfgVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::Item::view {

class HeroStripPage : public GameBase::Main::view::ContentView {
public:
    using Item = std::shared_ptr<Record::ItemBase>;
    using Merc = std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>;

    // The strip's rows, one a hero.
    static runtime::Value stripRows(const std::vector<Merc>& heroes);

    // Redraws a built page, then says its data came.
    void dataBuild();
    virtual void updateAll() = 0;

protected:
    HeroStripPage();

    // The picker purpose of the strip.
    virtual int32_t selectPurpose() const = 0;
    // The purpose's first pick (0: none).
    int32_t chosenHero() const;
    // The strip's heroes into mMercs, the pick kept while its hero is there.
    void pickStripHeroes();
    // Calls `touched` with the hero of each row `strip` selects.
    void listenStrip(engine::display::DisplayObject& strip, std::function<void(const Merc&)> touched);
    // Picks `merc` alone for the purpose.
    void pickHero(const Merc& merc);
    // Listens to the bag's and the heroes' changes, which call the two below.
    void listenBagAndHeroes();
    virtual void onBagChange() {}
    virtual void onHeroChange() {}

    // A hero's name in its star colour, main heroes in their own font; nothing
    // without the field or the hero's row.
    void showHeroName(engine::text::TextField* field, const YingLingNew::Start::model::vo::MercInitCfgVo* kind) const;
    // A hero's attack, defence and health; empty without its stats.
    static void showHeroStats(engine::text::TextField* atk, engine::text::TextField* def, engine::text::TextField* hp,
                              const Socket::yinglingCmd::SCMD1501Info* stats);
    // An item's attribute lines, each in its own colour.
    static void showLines(::common::Consts::ColorTxt2& field, const std::vector<Main::ItemManager::ColorText>& lines);

    std::shared_ptr<YingLingNew::SelectHelper::model::YLSelectManager> _ylSelectManager;
    std::shared_ptr<YingLingNew::Start::model::YLStartManager> _ylManager;
    std::shared_ptr<Main::ItemManager> _itemManager;
    std::vector<Merc> mMercs;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::Item::view
