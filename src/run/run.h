// Program entry of both builds.
#pragma once

namespace zelk {

// Runs the model in the current folder; returns the exit status.
int program_main();

}  // namespace zelk
