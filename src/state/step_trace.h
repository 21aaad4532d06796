// Trace of the steps that the day's drivers take, for the tests of their
// order: the drivers mark each step; the marks are kept only while a test
// has switched the trace on, and only the checked build makes them.
#pragma once

namespace zelk {

struct Parm;

struct StepTrace {
    static constexpr int capacity = 512;
    int on = 0;     // 1: keep the marks
    int count = 0;  // marks made since the trace was cleared (may exceed capacity)
    int id[capacity]{};  // the first `capacity` marks, in order
    // A test's stand-in for the routines of the marked steps: called at
    // every kept mark with the step's id, so that it can set the values the
    // routine would set for the later steps.
    void (*stand_in)(Parm& p, int step) = nullptr;
};

}  // namespace zelk
