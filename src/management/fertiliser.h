// Fertiliser and manure on the current HRU: scheduled, automatic and
// continuous applications, with the rules they share with grazing manure
// and pesticide application (canopy cover, organic pools by carbon model,
// manure bacteria). Amounts are kg/ha of the HRU.
#pragma once

namespace zelk {

struct Parm;

// Share of an application that the canopy of leaf area index lai
// intercepts (0 to about 0.95).
float canopy_cover(float lai);

// Metabolic share of the litter that an application of a product with
// mineral and organic N fractions fminn and forgn and carbon fraction
// `carbon` adds (0.01 to 0.7).
float metabolic_share(float carbon, float fminn, float forgn);

// Layer that takes the part of an application placed below the surface
// layer: layer 2, or the only layer of a profile of one.
int second_layer(const Parm& p, int j);

// The parts of one application, kg/ha: nitrate N, ammonium N, organic N,
// mineral P, organic P, and the N and P applied in all.
struct FertiliserParts {
    float no3, nh3, orgn, minp, orgp, totn, totp;
};

// Parts of `mass` kg/ha of fertiliser k whose mineral P is the share
// minp_fraction of the product.
FertiliserParts fertiliser_parts(const Parm& p, int k, float mass, float minp_fraction);

// Places an application of `mass` kg/ha of fertiliser k with the given
// parts on HRU j: the share `surface` in layer 1, the rest in the second
// layer, the organic parts by the carbon model.
void place_fertiliser(Parm& p, int j, int k, float mass, float surface, const FertiliserParts& parts);

// Adds an application to the basin fertiliser totals (after the warm-up).
void book_basin_fertiliser(Parm& p, int j, const FertiliserParts& parts);

// Organic N and P of `mass` kg/ha of fertiliser k placed in layer ly of
// HRU j, into the organic pools of the carbon model czelk (0: fresh and
// humus pools; 1: the added organic matter pools; 2: humus and litter
// pools, the metabolic share at its cap of 0.7).
void fertiliser_organics(Parm& p, int ly, int j, int k, float mass);

// Bacteria of `mass` kg/ha of manure of fertiliser k: the canopy share to
// the foliage, the rest to the soil surface, split between solution and
// particles by the fertiliser's partition coefficient.
void manure_bacteria(Parm& p, int j, int k, float mass);

// One scheduled application on HRU j of frt_kg kg/ha of fertiliser
// ifrttyp, the share frt_surface in layer 1 and the rest in layer 2. Sets
// this application's parts fertno3, fertnh3, fertorgn, fertsolp, fertorgp,
// adds to fertn, fertp and, after the warm-up, to the basin totals.
void fert(Parm& p, int j);

// Automatic fertilisation of HRU j when the plant's N stress is below the
// threshold auto_nstrs: towards the target N within the limits per
// application and per year.
void anfert(Parm& p, int j);

// One day of the continuous fertiliser period of HRU j (icfrt 1): applies
// cfrt_kg to layer 1 every ifrt_freq days and ends the period after
// fert_days days.
void confert(Parm& p, int j);

}  // namespace zelk
