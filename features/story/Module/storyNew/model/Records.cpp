// The field tables of the record classes of this package.
#include "features/story/Module/storyNew/model/StoryChat.h"
#include "features/story/Module/storyNew/model/StorySrc.h"
#include "platform/runtime/lang/RecordDefine.h"

namespace Module::storyNew::model {

VELMORA_DEFINE_RECORDS(StoryChat, StorySrc)

}  // namespace Module::storyNew::model
