// The hero materials feature's module: it makes the material pages and the
// hero bag for the materials controller, and sets the level-up screens' mode
// the bag asks for.
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrlAsks.h"
#include "features/herogrowth/Module/YingLingNew/YLShengJi/manager/YLShengJiMrg.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagMainView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffView.h"
#include "features/heromaterials/visits/HeroMaterialsStops.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"

namespace Module::YingLingNew::YLCailiao {
namespace {

// Supplies the materials controller with its pages, the hero bag and the level-up mode through an
// interface, so that the asking side need not name the concrete views. The module registers the
// tour stops and hands one PageAnswers to the seam. That object has no fields: pages and bag are
// made new on each call, and the mode goes to the shared level-up manager.
class PageAnswers : public controller::YLCailiaoCtrlAsks {
public:
    std::shared_ptr<GameBase::Main::view::ContentView> makePage(int32_t key) override {
        // The keys are case labels, so they must be compile-time constants and differ from one
        // another; a new page needs its own case here.
        switch (key) {
            case YLChip::YLChipView::KEY: return std::make_shared<YLChip::YLChipView>();
            case YLStuff::YLStuffView::KEY: return std::make_shared<YLStuff::YLStuffView>();
            case YLDecompose::YLDecomposeView::KEY: return std::make_shared<YLDecompose::YLDecomposeView>();
            case YLEquip::YLEquipView::KEY: return std::make_shared<YLEquip::YLEquipView>();
            // An unlisted key yields a null page, which the caller has to expect.
            default: return nullptr;
        }
    }
    std::shared_ptr<GameBase::WindowMgr::view::PopContainer> makeBag() override {
        return std::make_shared<YLBag::view::YLBagMainView>(1, 0, 0);
    }
    // The mode is stored unchecked in the shared instance, so it outlasts this call.
    void setLevelUpMode(int32_t mode) override { YLShengJi::manager::YLShengJiMrg::getInstance()->TYPE = mode; }
};

}  // namespace
}  // namespace Module::YingLingNew::YLCailiao

VELMORA_FEATURE_MODULE(heromaterials) {
    Module::YingLingNew::YLBag::visits::addTourStops();
    // The seam is named by the interface, not by PageAnswers, which stays private to this source.
    common::Seams::Seam<Module::YingLingNew::YLCailiao::controller::YLCailiaoCtrlAsks>::provide(
        std::make_shared<Module::YingLingNew::YLCailiao::PageAnswers>());
}
