#include "display/errors/Errors.h"
