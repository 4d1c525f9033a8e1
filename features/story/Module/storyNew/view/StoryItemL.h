#pragma once
// A speech line that slides in from the left.
#include <memory>

#include "features/story/Module/storyNew/view/StoryItem.h"

namespace Module::storyNew::view {

class StoryItemL : public StoryItem {
public:
    static const Parts PARTS;
    explicit StoryItemL(std::shared_ptr<model::StoryChat> vo);
    std::string className() const override { return "StoryItemL"; }
};

}  // namespace Module::storyNew::view
