#pragma once
// The bond codex page (key 357): every hero bond with the player's state on
// it, active bonds first, then ready ones, the rest by id; five buttons filter
// by kind, and the count of active or ready bonds is over all bonds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace Module::tujian3::view {

class Tujian3List;

class Tujian3View : public GameBase::Main::view::ContentView {
public:
    using Entry = YingLingNew::Start::model::YLStartManager::ComboInfo;
    static constexpr int32_t KEY = 357;
    static constexpr const char* LAYOUT = "tujian/tujian_combo.ui";
    static constexpr const char* CHOOSE_PREFIX = "_N_btn_choose_";
    static constexpr int32_t KINDS = 5;

    Tujian3View();
    ~Tujian3View() override;
    std::string className() const override { return "Tujian3View"; }

    void setType(int32_t t);
    void updateList();
    void updateInfo();
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;

    // The label of a kind 1 to 5, empty for any other.
    static std::string kindLabel(int32_t kind);
    // Whether kind `kind` keeps the bond.
    static bool keeps(int32_t kind, const Entry& entry);
    // The entries in page order, of every kind.
    static std::vector<Entry> sorted(std::vector<Entry> entries);

    int32_t type() const { return _type; }
    const std::vector<Entry>& shown() const { return _shown; }
    Tujian3List* list() const { return _list.get(); }

protected:
    void onInitView() override;

private:
    void addEvent();
    void delEvent();

    engine::text::TextField* _selectDes = nullptr;
    engine::text::TextField* _num = nullptr;
    std::shared_ptr<Tujian3List> _list;
    int32_t _type = 1;
    std::vector<Entry> _shown;
    runtime::Subscriptions mEvents;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::tujian3::view
