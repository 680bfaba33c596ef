#pragma once
// The holder lives in platform/service (below every layer); include that header.
#include "platform/service/Service.h"
