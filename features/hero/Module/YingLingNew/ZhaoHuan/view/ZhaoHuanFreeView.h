#pragma once
// The free summon page (key 319, the second tab of the summon area): the
// kinds that are free from time to time, with their countdowns and uses left.
// Built without a layout file; while it is the active content the summon
// state's tick redraws every card's countdown each second.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::YingLingNew::ZhaoHuan::view {

class YLZhaoHuanFreeList;

class ZhaoHuanFreeView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 319;

    ZhaoHuanFreeView();
    ~ZhaoHuanFreeView() override;
    std::string className() const override { return "ZhaoHuanFreeView"; }

    void updateList();

    void onActive() override;
    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    YLZhaoHuanFreeList* list() const { return _ZhaoHuanList.get(); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<YLZhaoHuanFreeList> _ZhaoHuanList;
    runtime::Subscription mFreeList;
};

}  // namespace Module::YingLingNew::ZhaoHuan::view
