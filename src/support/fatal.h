// The one way a run ends early: a message on the terminal, every open
// output file flushed and closed, and a non-zero exit status.
#pragma once

#include <string_view>

namespace zelk {

// Exit status of a run that ends on an error.
inline constexpr int kFatalExitStatus = 1;

// Prints the message (one line, to standard error), runs the registered
// shutdown hooks (the unit tables flush and close their files) and exits
// with kFatalExitStatus. Never returns.
[[noreturn]] void fatal(std::string_view message);

// A shutdown hook is called once by fatal(), newest first. Registration
// takes no storage from the heap; at most kMaxShutdownHooks can be active.
using ShutdownHook = void (*)(void* context);
inline constexpr int kMaxShutdownHooks = 16;
void register_shutdown_hook(ShutdownHook hook, void* context);
void unregister_shutdown_hook(ShutdownHook hook, void* context);

}  // namespace zelk
