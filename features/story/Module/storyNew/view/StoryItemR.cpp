#include "features/story/Module/storyNew/view/StoryItemR.h"

#include <utility>

namespace Module::storyNew::view {

const StoryItem::Parts StoryItemR::PARTS{"story/storyR.ui",  "_N_BitmapEx_image_2", "_N_Label_ylmc_2",
                                         "_N_Label_dhnr_2", "_N_Canvas_image_2",   311};

StoryItemR::StoryItemR(std::shared_ptr<model::StoryChat> vo) : StoryItem(PARTS, std::move(vo)) {}

}  // namespace Module::storyNew::view
