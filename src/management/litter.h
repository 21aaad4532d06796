// Litter pools of carbon model 2: the dead plant matter that an operation
// (dormancy, harvest, kill, grazing) puts into a soil layer, split into
// metabolic and structural litter with their carbon, nitrogen and lignin.
#pragma once

namespace zelk {

struct Parm;

// How the lignin fraction of the dead matter is taken: from the masses in
// kg/ha (a) or in t/ha (b); they differ only in the guard of the divisor.
enum class LigninForm { a, b };

// Whether the lignin pools receive the structural share of the lignin or
// the whole of it.
enum class LigninShare { structural, whole };

// Puts `mass` kg/ha of dead plant matter with the nitrogen rn (kg N/ha)
// counted as coming with it into the litter pools of layer ly of HRU j,
// with its lignin by the plant's heat-unit fraction phuacc(j). The
// structural litter takes the nitrogen of a C:N of 150 as far as rn and the
// share `mineral` of the layer's nitrate and ammonium allow; the rest goes
// to the metabolic litter. Under carbon model 2 only; the caller checks.
void add_litter(Parm& p, int ly, int j, float mass, float rn, float mineral, LigninForm form, LigninShare share);

}  // namespace zelk
