// Pieces shared by the in-stream quality routines (water_quality.h): the
// constituents of reach water, their mixing, the temperature-corrected
// rates of a reach and the algal growth terms.
#pragma once

namespace zelk {

struct Parm;

// Concentrations of one body of water, mg/L. chla is derived from the
// algae (ai0 * algae / 1000) and is not mixed.
struct Constituents {
    float algae = 0.0f;
    float chla = 0.0f;
    float orgn = 0.0f;
    float nh4 = 0.0f;
    float no2 = 0.0f;
    float no3 = 0.0f;
    float orgp = 0.0f;
    float solp = 0.0f;
    float cbod = 0.0f;
    float dox = 0.0f;
};

// Replaces x by 0 when it is below 1e-6.
inline float clamp_small(float x) { return x < 1.0e-6f ? 0.0f : x; }

// Every concentration of c below 1e-6 replaced by 0, chla taken anew from
// the algae (ai0 * algae / 1000, 0 below 1e-6).
Constituents cut_small(const Parm& p, Constituents c);

// The concentrations stored for reach r, and their store (chlora from the
// algae: ai0 * algae / 1000).
Constituents reach_state(const Parm& p, int r);
void store_state(Parm& p, int r, const Constituents& c);

// Every concentration of reach r set to 0.
void clear_state(Parm& p, int r);

// Concentrations of the inflow of location inum2 (s = 0: the day, else step
// s): amount * 1000 * (1 - rnum1) / win for win above `threshold` m3, else
// all 0.
Constituents inflow_concentrations(const Parm& p, int s, float win, float threshold);

// (a * va + b * vb) / (va + vb) for every constituent but chla (va + vb
// above 0); chla of the result is ai0 * algae / 1000.
Constituents mix(const Parm& p, const Constituents& a, float va, const Constituents& b, float vb);

// The reach's rates at the water temperature t: each read rate times its
// factor^(t - 20) (theta).
struct CorrectedRates {
    float t = 0.0f;  // water temperature, deg C
    float rhoq, rs1, rs2, rs3, rs4, rs5, rk1, rk2, rk3, rk4, bc3, bc4;
};
CorrectedRates corrected_rates(const Parm& p, int r, float t);

// The rates that depend on the water itself, corrected to the temperature
// t: nitrification limited by dissolved oxygen o (mg/L), bc1 and bc2 times
// (1 - exp(-0.6 o)), and the algal growth rate of water c under the light
// factor fl: 1/day (per step in sub-daily runs), by igropt: 1
// multiplicative, 2 the smaller nutrient factor, 3 harmonic mean; other
// values no growth.
struct ActiveRates {
    float b1, b2, g;
};
ActiveRates active_rates(const Parm& p, int r, const Constituents& c, float o, float fl, float t);

// ln((i + k_l) / (k_l + i * exp(-lambda * depth))) / (lambda * depth): the
// depth-averaged light limitation of growth under light i in water holding
// `algae` mg/L, whose light extinction lambda is lambda0 plus the linear and
// two-thirds-power self-shading terms of its chlorophyll; 0 without light.
float light_limitation(const Parm& p, float i, float algae, float depth);

// The light factor of a day in reach r: (dayl / 24) * 0.92 times the light
// limitation under the day's mean photosynthetic light hru_ra * tfact /
// dayl of the subbasin's first HRU.
float day_light(const Parm& p, int r, float algae, float depth);

// Share of the algal N uptake taken as ammonium.
float ammonium_preference(const Parm& p, float nh4, float no3);

}  // namespace zelk
