#include "platform/error/ProjectError.h"
