#pragma once
// The tour's task-line and guide stops (task, taskcopy, taskreward, guide,
// guidedialog), registered by the guide feature's module.
namespace GameBase::Task::visits {

void addTourStops();

}  // namespace GameBase::Task::visits
