// Mixing of the upper soil profile: tillage operations and the year-end
// biological mixing.
#pragma once

namespace zelk {

struct Parm;

// Mixes the soil of HRU j by soil mass. With bio_mix_eff above 0.000001 it
// is biological mixing at that efficiency down to the profile bottom, at
// most 50 mm; otherwise it is the tillage operation idtill (mixing depth
// deptil, efficiency effmix, limited by the HRU's residue to keep min_res),
// which also resets the surface roughness and the rain sums since tillage
// and applies the curve number cnop when it is above 0.0001. Each layer
// gives the mixed share of its soil mass to one store of nutrients,
// residue, pesticides and carbon-model pools, which is spread back by the
// mass each layer gave; texture and organic matter are blended by the same
// masses. Surface bacteria are reduced by the efficiency; carbon model 2
// starts its 30-day record of the last tillage; after the warm-up the
// efficiency is added to sumix.
void newtillmix(Parm& p, int j, float bio_mix_eff);

// Tillage factor of carbon model 1: raises tillagef of the layers of HRU j
// that a mixing of efficiency mix_eff reaches down to mix_depth (mm), the
// layer the depth cuts in proportion to its share above the depth, toward
// a ceiling set by the layer's clay. Biological mixing (mix_eff equal to
// bio_mix_eff) changes nothing.
void tillfactor(Parm& p, int j, float bio_mix_eff, float mix_eff, float mix_depth);

}  // namespace zelk
