// Initial values of the model state record.
#include "run/zero.h"

namespace zelk {

void zero0(Parm&) {}
void zero1(Parm&) {}
void zero2(Parm&) {}
void zeroini(Parm&) {}
void zero_urbn(Parm&) {}

}  // namespace zelk
