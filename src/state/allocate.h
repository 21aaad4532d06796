// Creation of the model state record's arrays.
#pragma once

#include <cstdint>

namespace zelk {

struct Parm;

// Sets the output sizes, creates every array of the record from the
// dimension counts (which the pre-scan has set), gives the starting values
// and then runs zero0, zero1, zero2, zeroini and zero_urbn. Called once per
// run, before any input file is read.
//
// The size of the whole record is known before any array is created: when
// it is more than the memory of the machine, or than `memory_limit` bytes
// when that is above 0, the run ends naming the inputs that drive the size
// (count_sources of the pre-scan), with no storage taken. Counts whose
// arrays cannot be sized at all end the run with a message naming the
// array.
void allocate_parms(Parm& p, std::int64_t memory_limit = 0);

// Bytes of memory the machine gives this program (its physical memory, or
// less when the process is limited).
std::int64_t machine_memory();

// The output sizes that allocate_parms sets first.
void set_output_sizes(Parm& p);

// Creates (or, in the planning pass, only sizes) every array that
// allocate_parms creates, in its order.
class ArrayMaker;
struct Extents;
void create_arrays(Parm& p, ArrayMaker& make, const Extents& e);

}  // namespace zelk
