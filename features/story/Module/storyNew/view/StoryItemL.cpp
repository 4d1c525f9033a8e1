#include "features/story/Module/storyNew/view/StoryItemL.h"

#include <utility>

namespace Module::storyNew::view {

const StoryItem::Parts StoryItemL::PARTS{"story/storyL.ui",  "_N_BitmapEx_image_1", "_N_Label_ylmc_1",
                                         "_N_Label_dhnr_1", "_N_Canvas_image_1",   310};

StoryItemL::StoryItemL(std::shared_ptr<model::StoryChat> vo) : StoryItem(PARTS, std::move(vo)) {}

}  // namespace Module::storyNew::view
