/*
 * Declares a page that mixes two kinds of hold on its parts. The list and the event entry are kept
 * by shared pointers, while the two text fields are plain pointers that this class does not own.
 * Refreshing is split into separate public methods for the list, the luck, the points and the
 * activity state, so a caller can renew one part alone.
 */
#pragma once
// The summon page (key 9, the first tab of the summon area): the paid kinds,
// the luck meter, the summon points with the way to their exchange, and the
// summon-event entry while an event runs.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::text {
class TextField;
}

namespace Module::YingLingNew::ZhaoHuan::view {

// A forward declaration is enough because this header only stores a shared pointer and returns a
// plain one; code that calls into the list needs its full header.
class YLZhaoHuanList;

class ZhaoHuanView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 9;
    static constexpr const char* LAYOUT = "yingling/zhaohuan/call_main.ui";
    static constexpr int32_t TEXT_EXCHANGE = 1242;
    static constexpr int32_t TEXT_LUCK_HEAD = 1285;
    static constexpr int32_t TEXT_LUCK_TAIL = 1286;
    static constexpr int32_t TEXT_LUCK_FULL = 1287;
    static constexpr const char* POINTS_HEAD = "积分：";
    // The points-exchange area and its page.
    static constexpr const char* EVENT_SHOW_CHANGE = "evt_show_content_57";
    static constexpr int32_t CHANGE_PAGE = 307;
    static constexpr const char* MERC_ZHAOHUAN_CHANGE = "MERC_zhaohuan_CHANGE";
    static constexpr const char* WELFARE_GG_CHANGE = "welfare_gg_change";

    ZhaoHuanView();
    ~ZhaoHuanView() override;
    std::string className() const override { return "ZhaoHuanView"; }

    void dataBuilder();
    void updateList();
    void UpdateLucky();
    void updatePoint();
    void openChange();
    void checkActiveState();

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // Lends the list without sharing ownership: the result is null while no list is held and must
    // not be kept longer than the page keeps its own.
    YLZhaoHuanList* list() const { return _ZhaoHuanList.get(); }
    engine::display::DisplayObject* eventEntry() const { return _callActivityEntry.get(); }
    int32_t progressOrigWidth() const { return _ProgressOrigWidth; }

protected:
    void onInitView() override;

private:
    void setupEvents();
    void clearEvents();

    std::shared_ptr<YLZhaoHuanList> _ZhaoHuanList;
    std::shared_ptr<engine::display::DisplayObject> _callActivityEntry;
    engine::text::TextField* _point = nullptr;
    engine::text::TextField* _des = nullptr;
    // Starts at 0, so progressOrigWidth gives 0 until a width has been stored here.
    int32_t _ProgressOrigWidth = 0;
    runtime::Subscription mExchange;
    runtime::Subscriptions mEvents;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
