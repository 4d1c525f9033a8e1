#pragma once
#include "net/Socket/Message.h"
#include "services/MVCBase/MessageBody.h"

namespace Socket {
using MessageBody = MVCBase::MessageBody;
}
