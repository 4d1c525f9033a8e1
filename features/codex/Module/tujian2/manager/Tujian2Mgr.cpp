#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
