#pragma once
// The main-line tasks: the table "task.cfg" and what the server said of the
// account's tasks (accepted with progress, acceptable, all done), each change
// announced on the bus with the events of TaskEvent.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "features/guide/GameBase/Task/Model/vo/TaskVo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Config {
class ConfigDictionary;
}
namespace Socket::taskCmd {
class SCMD1703;
}

namespace GameBase::Task::Model {

class TaskManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(TaskManager, Shared, getInstance, Account)
public:
    static constexpr const char* TABLE_FILE = "task.cfg";

    TaskManager();
    std::string className() const override { return "TaskManager"; }

    // The row of `id`, null without one (the table is read on first use).
    std::shared_ptr<vo::TaskVo> getTaskVo(int32_t id);
    int32_t GetNowCount(int32_t id) const;
    void SetNowCount(int32_t id, int32_t count) { _nowCountDict[id] = count; }
    // The ids of the accepted and of the acceptable tasks; the progress is GetNowCount's.
    const std::set<int32_t>& getAllRec() const { return _recTask; }
    const std::set<int32_t>& getAllCan() const { return _canTask; }

    void initTask(const Socket::taskCmd::SCMD1703& message);
    void recRecturn(int32_t id);
    void submitReturn(int32_t id);
    void addCanTask(int32_t id);
    void updateTask(int32_t id, int32_t count);

    bool finishAll() const { return _finishAll; }
    void setFinishAll(bool value);

    // The first-data reset: the account's tasks are forgotten, the table stays.
    void dispose() override;

    // The table's path: the start-up table folder and the file, one separator between.
    static std::string tablePath();

private:
    void loadTable();
    static void announce(const char* type, const char* state, int32_t id);

    std::shared_ptr<Config::ConfigDictionary> _taskCfgDic;
    std::set<int32_t> _recTask;
    std::set<int32_t> _canTask;
    std::map<int32_t, int32_t> _nowCountDict;
    bool _finishAll = false;
};

}  // namespace GameBase::Task::Model
