#pragma once
// A speech line that slides in from the right.
#include <memory>

#include "features/story/Module/storyNew/view/StoryItem.h"

namespace Module::storyNew::view {

class StoryItemR : public StoryItem {
public:
    static const Parts PARTS;
    explicit StoryItemR(std::shared_ptr<model::StoryChat> vo);
    std::string className() const override { return "StoryItemR"; }
};

}  // namespace Module::storyNew::view
