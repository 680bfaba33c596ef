#include "editor/core/slots/Slots.h"
