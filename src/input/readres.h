// Lake defaults of a reservoir, applied after its lake water-quality file
// (or alone when the reservoir names none).
#pragma once

namespace zelk {

struct Parm;

void lwqdef(Parm& p);  // lake parameter defaults of reservoir i

}  // namespace zelk
