// Grazing and burning: management actions that remove plant matter without
// ending the plant. Both work on HRU j and its plant; amounts are kg/ha.
#pragma once

namespace zelk {

struct Parm;

// One day of the grazing period of HRU j (igrz 1; ndeat counts the days,
// this one included): above the smallest biomass bio_min the animals eat
// bio_eat and trample bio_trmp into the surface residue and leave
// manure_kg of manure manure_id, applied with its nutrients and bacteria to
// the surface layer; leaf area and heat units fall with the biomass
// removed, which counts as yield. The period ends on its grz_days-th day.
void graze(Parm& p, int j);

// Burns the plant and the surface residue of HRU j: every pool keeps the
// share burn_frlb; the burnt plant's phosphorus stays in the soil, the
// nitrogen leaves; under carbon model 2 the burnt mass is emitted. The
// humus of carbon model 1 (its carbon and nitrogen) is not burnt.
void burnop(Parm& p, int j);

}  // namespace zelk
