// The field tables of the record classes of this package.
#include "core/GameBase/SoundMgr/MusicInfo.h"
#include "core/GameBase/SoundMgr/MusicRandom.h"
#include "core/GameBase/SoundMgr/SceneMapInfo.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace GameBase::SoundMgr {

VELMORA_DEFINE_RECORDS(MusicInfo, MusicRandom, SceneMapInfo)

}  // namespace GameBase::SoundMgr
