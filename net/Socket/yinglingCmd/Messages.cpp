// The field tables of this package's message and record classes.
#include "net/Socket/MessageDefine.h"
#include "net/Socket/yinglingCmd/SCMD1501Skill.h"
#include "net/Socket/yinglingCmd/SCMD1501SkillLevel.h"

namespace Socket::yinglingCmd {

VELMORA_DEFINE_MESSAGES(SCMD1501Skill, SCMD1501SkillLevel)

}  // namespace Socket::yinglingCmd
