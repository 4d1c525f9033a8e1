/*
 * Reads the slot table until one read succeeds, then keeps it, and opens the pooled window when
 * the show event arrives. Lookups go through the loading step themselves, so a caller needs no
 * set-up call. A failed read is remembered with the loader's generation, so repeated lookups
 * neither read nor log again until that generation changes or dispose() runs.
 */
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"

#include <pugixml.hpp>
#include <utility>

#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "features/hero/Module/YingLingNew/YLMate/view/YLMateView.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"

namespace Module::YingLingNew::YLMate::controller {

using GameBase::Log::controller::SLOG;

namespace {

int32_t intOf(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).value()));
}
}  // namespace

YLMateCtrl::YLMateCtrl() {
    mSubs += ::common::Events::GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_YINGLING_MATE,
                                                         runtime::Listener(this, &YLMateCtrl::showView));
}

YLMateCtrl::~YLMateCtrl() = default;

std::shared_ptr<const YLMateCfg> YLMateCtrl::getCfg(int32_t slot) {
    pashXml();
    auto it = _mateDic.find(slot);
    return it == _mateDic.end() ? nullptr : it->second;
}

void YLMateCtrl::pashXml() {
    // A table the loader could not give is looked for again once the loader starts afresh.
    const uint64_t generation = GameBase::LoadMgr::FileLoader::storageGeneration();
    // After a failure at generation 3 this returns while the loader is still at 3 and reads again
    // at 4.
    if (_hasInit || (_missing && generation == _missingGeneration)) return;
    try {
        auto doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE);
        // Rows gather in a local map that replaces _mateDic only at the end, so a read that throws
        // leaves no half-filled table. Of rows with the same id the last one counts.
        std::map<int32_t, std::shared_ptr<const YLMateCfg>> rows;
        for (const auto& item : doc->document_element().children()) {
            if (item.type() != pugi::node_element) continue;
            auto row = std::make_shared<YLMateCfg>();
            row->id = intOf(item, "id");
            row->lv = intOf(item, "lv");
            rows[row->id] = std::move(row);
        }
        _mateDic = std::move(rows);
        _hasInit = true;
    } catch (const runtime::Error& e) {
        SLOG::ERROR(std::string("mate slot table not read: ") + e.message());
        _missing = true;
        _missingGeneration = generation;
    }
}

void YLMateCtrl::showView() { _view.retake().popView(); }

void YLMateCtrl::OnViewClosed() { _view.onClosed(); }

void YLMateCtrl::disposeViewResource() { _view.dispose(); }

// The rows and _hasInit stay, so only a failed read is tried again. With the subscription gone,
// the show event no longer reaches showView().
void YLMateCtrl::dispose() {
    mSubs.clear();
    _missing = false;
    MGController::dispose();
}

}  // namespace Module::YingLingNew::YLMate::controller
