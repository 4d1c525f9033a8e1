/*
 * Looks error texts up in a way that does not throw when the table is unreadable.
 */
#include "core/Answers/BitArrayTextAnswers.h"

#include "core/Config/LanguageConfig.h"

namespace velmora::answers {

std::string BitArrayTextAnswers::text(int32_t id) { return Config::LanguageConfig::textOrNumber(id); }

}  // namespace velmora::answers
