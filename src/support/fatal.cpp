#include "support/fatal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace zelk {

namespace {

struct HookEntry {
    ShutdownHook hook;
    void* context;
};

// Process-wide: the error path must reach every open file wherever it is
// raised from, so this is the one table that lives outside the record.
HookEntry g_hooks[kMaxShutdownHooks];
int g_nhooks = 0;

// Set on a thread while a FatalDeferral lives there.
thread_local bool t_deferred = false;

}  // namespace

void register_shutdown_hook(ShutdownHook hook, void* context) {
    if (g_nhooks >= kMaxShutdownHooks) fatal("internal error: too many shutdown hooks");
    g_hooks[g_nhooks++] = {hook, context};
}

void unregister_shutdown_hook(ShutdownHook hook, void* context) {
    for (int n = g_nhooks - 1; n >= 0; --n) {
        if (g_hooks[n].hook == hook && g_hooks[n].context == context) {
            for (int m = n; m + 1 < g_nhooks; ++m) g_hooks[m] = g_hooks[m + 1];
            --g_nhooks;
            return;
        }
    }
}

FatalDeferral::FatalDeferral() { t_deferred = true; }
FatalDeferral::~FatalDeferral() { t_deferred = false; }
bool fatal_deferred() { return t_deferred; }

[[noreturn]] void fatal(std::string_view message) {
    if (t_deferred) throw DeferredFatal{std::string(message)};
    std::fflush(stdout);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    // Hooks may call fatal() again through a failing close; take each off first.
    while (g_nhooks > 0) {
        HookEntry e = g_hooks[--g_nhooks];
        e.hook(e.context);
    }
    std::fflush(nullptr);
    std::_Exit(kFatalExitStatus);
}

std::string shown_value(float v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace zelk
