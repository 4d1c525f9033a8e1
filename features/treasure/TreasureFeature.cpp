// The treasure pages' module: it makes the strengthening, washing and
// composition pages for the treasure controller and adds their tour stops.
#include "features/gem/Module/treasure/controller/TreasureCtrlAsks.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeView.h"
#include "features/treasure/Module/treasure/treasureStrong/TStrongView.h"
#include "features/treasure/Module/treasure/treasureWash/TWashView.h"
#include "features/treasure/visits/TreasureStops.h"
#include "services/common/Seams/FeatureModule.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::treasure {
namespace {

using GameBase::WindowMgr::model::PopKey;

// Each call makes a fresh page owned by the caller through the returned pointer; nothing is cached
// here. A key other than the three below gives null instead of a default page, so a new treasure
// page needs its own case here.
struct TreasurePages : controller::TreasureCtrlAsks {
    std::shared_ptr<GameBase::Main::view::ContentView> makePage(int32_t key) override {
        switch (key) {
            case PopKey::UI_TREASURE_STRONG: return std::make_shared<treasureStrong::TStrongView>();
            case PopKey::UI_TREASURE_WASH: return std::make_shared<treasureWash::TWashView>();
            case PopKey::UI_TREASURE_COMPOSE: return std::make_shared<treasureCompose::TComposeView>();
            default: return nullptr;
        }
    }
};

}  // namespace
}  // namespace Module::treasure

// The page maker is handed over through the seam's interface, so code that asks TreasureCtrlAsks
// for a page need not include the page classes.
VELMORA_FEATURE_MODULE(treasure) {
    ::common::Seams::Seam<Module::treasure::controller::TreasureCtrlAsks>::provide(
        std::make_shared<Module::treasure::TreasurePages>());
    Module::treasure::visits::addTourStops();
}
