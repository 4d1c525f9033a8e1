#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"

namespace Module::tujian2::controller {

Tujian2Ctrl::Tujian2Ctrl() = default;

void Tujian2Ctrl::req_info() { send(CMD_CHAPTER_CODEX); }

}  // namespace Module::tujian2::controller
