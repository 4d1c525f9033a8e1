/*
 * Answers which files and which id belong to a notification, from tables built once on first use.
 * rows() holds the plain table, and tables() gives each row a shared list, filed by event name, by
 * address and in table order. getModuleId reads all three.
 */
#include "ui/Module/ModuleFactory/UIEvent2ModuleMap.h"

namespace Module::ModuleFactory {

namespace {

struct Row {
    const char* event;
    UIEvent2ModuleMap::FileList files;
    int32_t id;  // 0: no module id
};

const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"evt_show_ui_1", {"Equipment.swf"}, 1},
        {"evt_show_ui_2", {"YingLingChuZhan.swf"}, 2},
        {"evt_show_ui_3", {"YLZiLiao.swf"}, 3},
        {"evt_show_ui_5",
         {"YingLingStart.swf", "YLShengJi.swf", "yingling/new_yl_sj.ui", "yingling/new_yl_sj_xs_card.ui",
          "yingling/new_yl_sj_xs.ui", "yingling/new_yl_sj_select.ui", "yingling/new_yl_sj_card.ui",
          "yingling/new_yl_sj_yl.ui", "yingling/yl_texture.png", "yingling/yl_texture.xml"},
         5},
        {"evt_show_ui_7", {"Setting.swf"}, 7},
        {"evt_show_ui_8", {"Mail.swf"}, 8},
        {"evt_show_ui_9", {"YLZhaoHuan.swf"}, 9},
        {"evt_show_ui_10", {"YLShengJi.swf"}, 10},
        {"evt_show_ui_11", {"Story.swf"}, 11},
        {"evt_show_ui_15", {"YLTuPo.swf"}, 15},
        {"evt_show_ui_16", {"Gm.swf"}, 16},
        {"evt_show_ui_19", {"charge.swf"}, 19},
        {"evt_show_ui_20", {"Trade.swf"}, 20},
        {"evt_show_ui_32", {"YLCompose.swf"}, 32},
        {"evt_show_ui_33", {"Welfare.swf"}, 33},
        {"evt_show_ui_63", {"market.swf"}, 63},
        {"evt_show_ui_100", {"YongBingPanel.swf"}, 100},
        {"evt_show_ui_255", {"BossMediator.swf"}, 255},
        {"evt_show_ui_300", {"ChengJiuMediator.swf"}, 300},
        {"evt_show_ui_400", {"FriendMediator.swf"}, 400},
        {"evt_show_ui_1111", {"MainViewShell.swf"}, 1111},
        {"evt_only_load_yingling", {"YingLingStart.swf"}, 5},
        {"evt_only_load_mail", {"Mail.swf"}, 0},
    };
    return table;
}

struct Tables {
    std::map<std::string, std::shared_ptr<const UIEvent2ModuleMap::FileList>> events;
    // Keyed by address, so two rows with equal files stay distinct: of the two "Mail.swf" lists
    // one has id 8 and the other none. The shared pointers in events and order keep the addresses
    // valid.
    std::map<const UIEvent2ModuleMap::FileList*, int32_t> ids;
    // Lists in table order: a file name that begins several lists finds the first.
    std::vector<std::shared_ptr<const UIEvent2ModuleMap::FileList>> order;
};

const Tables& tables() {
    // Built on the first call and unchanged afterwards, so references and list pointers handed out
    // stay good while the program runs.
    static const Tables t = [] {
        Tables built;
        for (const Row& row : rows()) {
            auto list = std::make_shared<const UIEvent2ModuleMap::FileList>(row.files);
            built.events[row.event] = list;
            built.order.push_back(list);
            if (row.id != 0) built.ids[list.get()] = row.id;
        }
        return built;
    }();
    return t;
}

}  // namespace

const std::map<std::string, std::shared_ptr<const UIEvent2ModuleMap::FileList>>& UIEvent2ModuleMap::EVENT_MAP() {
    return tables().events;
}

const std::map<const UIEvent2ModuleMap::FileList*, int32_t>& UIEvent2ModuleMap::MODULEID_MAP() {
    return tables().ids;
}

// A notification name settles the answer even when its row has no id: "evt_only_load_mail" gives
// 0, while "Mail.swf" falls through to the scan and gives 8.
int32_t UIEvent2ModuleMap::getModuleId(const std::string& key) {
    const Tables& t = tables();
    auto idOf = [&t](const FileList* list) {
        auto it = t.ids.find(list);
        return it == t.ids.end() ? 0 : it->second;
    };
    if (auto it = t.events.find(key); it != t.events.end()) return idOf(it->second.get());
    for (const auto& list : t.order) {
        // Only the first file counts, so "YLShengJi.swf" gives 10 from its own row although it is
        // also a companion in the row with id 5. Lists without an id are passed over, leaving a
        // later one to answer.
        if (!list->empty() && list->front() == key && t.ids.count(list.get())) return idOf(list.get());
    }
    return 0;
}

}  // namespace Module::ModuleFactory
