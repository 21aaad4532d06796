// The temperature correction of a rate constant lives with the land
// processes, below the channel, because the bacteria of the HRU use it as
// well as the in-stream quality and the reservoir nutrients.
#pragma once

#include "land/theta.h"
