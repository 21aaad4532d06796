// The one way a run ends early: a message on the terminal, every open
// output file flushed and closed, and a non-zero exit status.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// A value as a message shows it: the shortest text that reads back as the
// same float ("1e+38", "0.25", "nan").
std::string shown_value(float v);

// Exit status of a run that ends on an error.
inline constexpr int kFatalExitStatus = 1;

// Prints the message (one line, to standard error), runs the registered
// shutdown hooks (the unit tables flush and close their files) and exits
// with kFatalExitStatus. Never returns.
[[noreturn]] void fatal(std::string_view message);

// A thread that writes output for the run's own thread must not end the
// process under it: while a FatalDeferral lives on a thread, fatal() there
// throws DeferredFatal with the message instead, and the thread hands the
// message to the run's thread, which ends the run with it.
struct DeferredFatal {
    std::string message;
};
class FatalDeferral {
public:
    FatalDeferral();
    ~FatalDeferral();
    FatalDeferral(const FatalDeferral&) = delete;
    FatalDeferral& operator=(const FatalDeferral&) = delete;
};
// Whether fatal() on this thread throws instead of ending the run.
bool fatal_deferred();

// A shutdown hook is called once by fatal(), newest first. Registration
// takes no storage from the heap; at most kMaxShutdownHooks can be active.
using ShutdownHook = void (*)(void* context);
inline constexpr int kMaxShutdownHooks = 16;
void register_shutdown_hook(ShutdownHook hook, void* context);
void unregister_shutdown_hook(ShutdownHook hook, void* context);

}  // namespace zelk
