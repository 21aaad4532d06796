// Creation of the model state record's arrays.
#pragma once

namespace zelk {

struct Parm;

// Sets the output sizes, creates every array of the record from the
// dimension counts (which the pre-scan has set), gives the starting values
// and then runs zero0, zero1, zero2, zeroini and zero_urbn. Called once per
// run, before any input file is read. Counts whose arrays cannot be held
// end the run with a message naming the array.
void allocate_parms(Parm& p);

// The output sizes that allocate_parms sets first.
void set_output_sizes(Parm& p);

// Creates (or, in the planning pass, only sizes) every array that
// allocate_parms creates, in its order.
class ArrayMaker;
struct Extents;
void create_arrays(Parm& p, ArrayMaker& make, const Extents& e);

}  // namespace zelk
