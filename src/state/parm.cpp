// The record's constructor and destructor touch every member; they are
// compiled here once instead of in every file that makes a record.
#include "state/parm.h"

namespace zelk {

Parm::Parm() = default;
Parm::~Parm() = default;

}  // namespace zelk
