#pragma once
#include "platform/error/ProjectError.h"

namespace editor::core {

using ProjectError = qv::ProjectError;

// On once start-up has begun and never cleared: commands catch run-time errors in their trap and
// show the description instead of letting them end the program. Tests of a command's trap set it.
extern bool ErrorTrapOn;

}  // namespace editor::core
