#include "run/run.h"

namespace zelk {

int program_main() { return 0; }

}  // namespace zelk
