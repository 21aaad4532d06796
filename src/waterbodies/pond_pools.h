// Nutrient pools and sediment classes shared by the HRU pond and wetland.
#pragma once

namespace zelk {

struct Parm;

// The eight nutrient pools of a pond or wetland (kg): soluble P (fed by
// the soluble P of surface runoff and the active mineral P on sediment),
// mineral P on sediment (stable mineral P), organic P, soluble P from
// groundwater, organic N, nitrate from surface runoff, from lateral flow
// and from groundwater.
struct NutrientPools {
    float& solp;
    float& psed;
    float& orgp;
    float& solpg;
    float& orgn;
    float& no3;
    float& no3s;
    float& no3g;
};

NutrientPools pond_pools(Parm& p, int j);
NutrientPools wetland_pools(Parm& p, int j);

// Concentrations of the five particle classes of a water body (t/m3):
// sand, silt, clay, small and large aggregates.
struct ClassConcentrations {
    float& san;
    float& sil;
    float& cla;
    float& sag;
    float& lag;
};

ClassConcentrations pond_classes(Parm& p, int j);
ClassConcentrations wetland_classes(Parm& p, int j);

// The HRU's class yields sanyld, silyld, clayld, sagyld, lagyld (t).
struct ClassYields {
    float san, sil, cla, sag, lag;
};
ClassYields class_yields(const Parm& p, int j);

// Rain (m3) that falls on `area` ha of a water body's surface beyond the
// flows it already took in from that surface. The HRU's day of land
// processes covers the water's surface too: the share of the HRU's runoff
// and lateral flow that enters the water body holds `flows` mm from every
// hectare of it, water surface included, so of the `rain` mm only the rest
// is new water; the surface yields the water body its rain once.
float surface_rain(float rain, float flows, float area);

// Sets the pools below 1e-6 kg to 0.
void drop_traces(NutrientPools& n);

// The water body's share `share` of HRU j's nine loads (kg/ha) enters the
// pools (times share * hru_ha); the loads keep 1 - share.
void divert_loads(Parm& p, int j, NutrientPools& n, float share);

// Settling: the phosphorus pools keep 1 - kp, the nitrogen pools 1 - kn.
void settle_pools(NutrientPools& n, float kp, float kn);

// The share x of every pool leaves with the outflow into HRU j's loads
// (divided by hru_ha); the pools keep 1 - x.
void release_pools(Parm& p, int j, NutrientPools& n, float x);

// Total phosphorus of the pools (kg).
float total_p(const NutrientPools& n);

// Settling row of the month i_mo: 1 inside the months ipnd1..ipnd2 of HRU
// j, else 2.
int settling_row(const Parm& p, int j);

// The settled concentration `settled` (t/m3) is taken from the classes in
// the order large aggregates, sand, small aggregates, silt, clay.
void settle_classes(ClassConcentrations& c, float settled);

// Ends the impoundments of the HRU day for every HRU: qdr(j) at least 0,
// and a negative sediment yield set to 0 with its classes.
void clamp_yields(Parm& p, int j);

}  // namespace zelk
