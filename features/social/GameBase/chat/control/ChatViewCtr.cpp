#include "features/social/GameBase/chat/control/ChatViewCtr.h"

namespace GameBase::chat::control {

ChatViewCtr::ChatViewCtr() = default;

}  // namespace GameBase::chat::control
