#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"

#include <pugixml.hpp>

#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/SoundMgr/XMLParser.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/Error.h"

namespace Module::YingLingNew::YLMate::controller {

using GameBase::Log::controller::SLOG;

namespace {
std::shared_ptr<YLMateCtrl>& mateSlot() {
    static std::shared_ptr<YLMateCtrl> instance;
    return instance;
}

int32_t intOf(const pugi::xml_node& row, const char* name) {
    return runtime::toInt32(runtime::stringToNumber(row.attribute(name).value()));
}
}  // namespace

std::shared_ptr<YLMateCtrl> YLMateCtrl::getInstance() {
    auto& instance = mateSlot();
    if (!instance) instance = std::make_shared<YLMateCtrl>();
    return instance;
}

void YLMateCtrl::resetInstance() {
    if (auto& instance = mateSlot()) instance->dispose();
    mateSlot().reset();
}

YLMateCtrl::YLMateCtrl() {
    if (mateSlot()) throw runtime::Error("YLMateCtrl is a singleton!");
}

std::shared_ptr<const YLMateCfg> YLMateCtrl::getCfg(int32_t slot) {
    if (!_loaded) {
        try {
            auto doc = GameBase::SoundMgr::XMLParser::loadTable(TABLE);
            std::map<int32_t, std::shared_ptr<const YLMateCfg>> rows;
            for (const auto& item : doc->document_element().children("item")) {
                auto row = std::make_shared<YLMateCfg>();
                row->id = intOf(item, "id");
                row->lv = intOf(item, "lv");
                rows[row->id] = std::move(row);
            }
            _cfgDic = std::move(rows);
            _loaded = true;
        } catch (const runtime::Error& e) {
            SLOG::ERROR(std::string("mate slot table not read: ") + e.message());
        }
    }
    auto it = _cfgDic.find(slot);
    return it == _cfgDic.end() ? nullptr : it->second;
}

}  // namespace Module::YingLingNew::YLMate::controller
