/*
 * Gives hero pages their shared work: filling the strip, keeping the pick and writing a hero's
 * name, stats and attribute lines. The pick is held by the select manager under the page's
 * selectPurpose, not by the page: pickHero writes it and chosenHero reads it back. Bag and hero
 * notices reach a derived page through onBagChange and onHeroChange, which do nothing unless
 * overridden.
 */
#include "features/item/Module/Item/view/HeroStripPage.h"

#include <algorithm>
#include <string>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLFilterHelper.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectVo.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "services/common/Consts/Color.h"
#include "services/common/Consts/ColorTxt2.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::Item::view {

using ::common::Events::GameDispatcher;

HeroStripPage::HeroStripPage()
    : _ylSelectManager(YingLingNew::SelectHelper::model::YLSelectManager::getInstance()),
      _ylManager(YingLingNew::Start::model::YLStartManager::getInstance()),
      _itemManager(Main::ItemManager::getInstance()) {}

// Each row wraps the hero's shared pointer itself, which is the type listenStrip reads back from a
// selected row.
runtime::Value HeroStripPage::stripRows(const std::vector<Merc>& heroes) {
    auto rows = std::make_shared<runtime::Array>();
    rows->reserve(heroes.size());
    for (const auto& merc : heroes) rows->push_back(runtime::Value(merc));
    return runtime::Value(rows);
}

// Before the layout is built the redraw is skipped, but completion is still reported; on a built
// page the redraw comes first.
void HeroStripPage::dataBuild() {
    if (layoutBuilt()) updateAll();
    onDataCompleted();
}

// Both a purpose without select info and an empty pick list give 0. Of several picks the first
// counts: {12, 7} gives 12.
int32_t HeroStripPage::chosenHero() const {
    auto info = _ylSelectManager->getSelectInfo(selectPurpose());
    return info && !info->selectIds.empty() ? static_cast<int32_t>(info->selectIds.front()) : 0;
}

void HeroStripPage::pickStripHeroes() {
    mMercs = YingLingNew::SelectHelper::model::YLFilterHelper::stripHeroes(selectPurpose());
}

// The callback is moved into the listener and lives as long as it does, so whatever `touched`
// captures must stay valid for that time.
void HeroStripPage::listenStrip(engine::display::DisplayObject& strip, std::function<void(const Merc&)> touched) {
    mTouches += strip.addEventListener(
        "select", engine::events::EventListener(
                      [touched = std::move(touched)](engine::events::Event*, const runtime::Value& data) {
                          touched(data.as<YingLingNew::Start::model::vo::MercBaseInfo>());
                      }));
}

// Hands over a list of one id; `merc` is read without a test and must not be null.
void HeroStripPage::pickHero(const Merc& merc) { _ylSelectManager->setSelectArr(selectPurpose(), {merc->mercId}); }

// Both listeners capture a bare `this`, so their subscriptions in mBus must not outlast the page.
void HeroStripPage::listenBagAndHeroes() {
    mBus += GameDispatcher::addNotify(Module::Item::ItemEvent::ITEM_CHANGE, runtime::Listener([this] { onBagChange(); }));
    mBus += GameDispatcher::addNotify(YingLingNew::Start::controller::YLCommonEvent::MERC_INFO_CHANGE,
                                      runtime::Listener([this] { onHeroChange(); }));
}

void HeroStripPage::showHeroName(engine::text::TextField* field,
                                 const YingLingNew::Start::model::vo::MercInitCfgVo* kind) const {
    if (!field || !kind) return;
    const auto& mains = _ylManager->getmainRoles();
    // A hero counts as main by its kind's mainId, not by the id of the picked hero.
    const bool main = std::find(mains.begin(), mains.end(), kind->mainId) != mains.end();
    // The font is set in both cases, so a field reused for another hero does not keep the last
    // one's font.
    field->setFontName(main ? ::common::Consts::Global::SPECIAL_FONT : ::common::Consts::Global::NORMAL_FONT);
    field->setText(kind->name);
    field->setColor(::common::Consts::Color::StarColor(kind->star));
}

// Without stats the fields are cleared, so the numbers of the hero shown before do not stay. A
// page may pass null for a field it lacks.
void HeroStripPage::showHeroStats(engine::text::TextField* atk, engine::text::TextField* def,
                                  engine::text::TextField* hp, const Socket::yinglingCmd::SCMD1501Info* stats) {
    if (atk) atk->setText(stats ? std::to_string(stats->h_att) : "");
    if (def) def->setText(stats ? std::to_string(stats->i_def) : "");
    if (hp) hp->setText(stats ? std::to_string(stats->d_hp) : "");
}

// Each line becomes an object with "text" and "color", the colour as a double. An empty list is
// passed on too, rather than skipped.
void HeroStripPage::showLines(::common::Consts::ColorTxt2& field,
                              const std::vector<Main::ItemManager::ColorText>& lines) {
    runtime::Array runs;
    runs.reserve(lines.size());
    for (const auto& line : lines)
        runs.push_back(runtime::Value::object(
            {{"text", runtime::Value(line.text)}, {"color", runtime::Value(static_cast<double>(line.color))}}));
    field.setTxtArr(runs);
}

}  // namespace Module::Item::view
