// Soil organic matter of the current HRU by the two carbon models that the
// basin switch czelk selects, with the organic N and carbon that sediment
// and water carry off. Amounts are kg/ha of the HRU; humus carbon and
// nitrogen of carbon model 1 are kept as % of the soil mass.
//
// Carbon model 1 (czelk 1): a humus pool, a crop residue pool and a manure
// pool per layer, decomposed by a combined temperature, water, aeration
// and tillage factor; part of the decomposed residue and manure becomes
// new humus.
// Carbon model 2 (czelk 2): structural and metabolic litter, microbial
// biomass, slow and passive humus per layer, each with its nitrogen.
#pragma once

namespace zelk {

struct Parm;

// Dry soil mass of a layer of thickness `thick` mm at bulk density bd
// (Mg/m3) with rock fragments `rock` (%), kg/ha.
float layer_soil_mass(float bd, float rock, float thick);

// Soil mass of layer k of HRU j as carbon model 1 weighs it (the layer's
// thickness from sol_z), kg/ha.
float carbon_soil_mass(const Parm& p, int k, int j);

// Humus N of layer k of HRU j under carbon model 1: its share sol_n of the
// layer's soil mass, kg/ha. The daily step keeps this in sol_orgn.
float carbon_humus_n(const Parm& p, int k, int j);

// Adds n kg/ha (takes, when n is negative) to the humus N of layer k of HRU
// j: to sol_orgn, and to the pool that the carbon model sets sol_orgn from
// each day as well: under carbon model 1 its share sol_n of the soil mass,
// under carbon model 2 the passive humus N sol_hpn.
void add_humus_n(Parm& p, int k, int j, float n);

// The same for the fresh organic N of layer k of HRU j: sol_fon, and under
// carbon model 2 the litter N it is set from (added to the metabolic
// litter; taken from it first, then from the structural litter).
void add_fresh_n(Parm& p, int k, int j, float n);

// Organic N of layer k of HRU j under carbon model 1, as the run summary
// counts it: humus (sol_orgn), residue and manure N, kg/ha.
float carbon_orgn(const Parm& p, int k, int j);

// ---- factors of carbon model 1 (fcgd serves both models)

// Temperature factor at t deg C: 0 at -5 and at 50 deg C and below or above,
// about 1 near 35 deg C.
float fcgd(float t);

// Water factor at soil water sw between the wilting point wp and field
// capacity fc (all mm, counted from zero water): 0.08704 at the wilting
// point, 1 at field capacity and wetter.
float fwf(float fc, float sw, float wp);

// Aeration factor at the air-filled pore fraction voids of a soil of
// porosity por: 0.5 with no air, toward 1 as the soil dries; a little
// below 0.5 when the layer holds more water than at saturation (voids
// below 0), back to 0.5 as it holds far more.
float fof(float voids, float por);

// Carbon saturation of the humus, % of the soil mass, at clay %.
float fcx(float clay);

// Humification coefficient of decomposed residue at clay %, humus carbon
// cbn and saturation cx (%): 0 once the humus is saturated.
float fhc(float clay, float cbn, float cx);

// The clay factor of fhc, 0.09 at no clay to 0.18, and fhc from it.
float fhc_clay(float clay);
float fhc_of(float clay_factor, float cbn, float cx);

// C:N ratio of the new humus made from a pool of C:N cnr (reference
// cnr_ref: 110 for residue, 55 for manure) in a layer of soil mass
// sol_mass kg/ha holding no3 kg/ha of nitrate: 8.5 to 14.
float fcnnew(float no3, float sol_mass, float cnr, float cnr_ref);

// Decays the tillage factor tillagef by the water-filled share sw / sat
// of the pore space and returns the decomposition multiplier 1 +
// tillagef.
float ftilf(float& tillagef, float sw, float sat);

// Humus carbon decomposed today, kg/ha: the yearly rate cfdec at humus
// carbon cbn of saturation cx (%), times the humus carbon a (kg/ha), the
// combined factor b and the tillage multiplier c.
float fsol_cdec(float cbn, float cx, float cfdec, float a, float b, float c);

// Net mineralisation of a nutrient from the decomposition dec of a pool
// (kg/ha of dry matter with carbon share cfrac: 0.43 for residue, 1 for
// manure carbon): the nutrient released at the pool's nutrient to carbon
// ratio rc less what the humified share hc takes at the new humus' ratio
// rnew. When it immobilises more than the available mineral nutrient
// avail, dec is reduced in place so that it takes exactly avail. Sets frac
// = dec / pool and returns the net amount, kg/ha (negative: immobilised).
float fnetmin(float& dec, float rc, float rnew, float hc, float& frac, float pool, float avail, float cfrac);

// Organic N that the day's sediment takes from the surface-layer pools of
// HRU j under a carbon model, when they hold xx kg N/ha: sets sedorgn(j)
// (at most xx) and returns the share each pool keeps (1 when they hold
// 1e-6 kg/ha or less).
float sediment_orgn_keep(Parm& p, int j, float xx);

// ---- carbon model 1

// One day of carbon model 1 for HRU j, layer by layer: decomposition of
// humus, residue and manure, humification, mineralisation or
// immobilisation of N and P, denitrification, the decay of the tillage
// factor; then the HRU's profile record of "czelk_profile.txt".
void carbon(Parm& p, int j);

// Organic N that the day's sediment carries off the surface layer under
// carbon model 1: sets sedorgn(j) and takes it from the humus, residue and
// manure N of layer 1 in proportion.
void orgnczelk(Parm& p, int j);

// ---- carbon model 2

// Soil mass of layer l of HRU j under carbon model 2, kg/ha: the surface
// layer counts as 10 mm of soil, the only layer of a profile of one as its
// own thickness.
float kadu2_soil_mass(const Parm& p, int l, int j);

// Organic N of layer l of HRU j under carbon model 2, as the run summary
// counts it: the N of the structural and metabolic litter, the microbial
// biomass and the slow and passive humus, kg/ha.
float kadu2_orgn(const Parm& p, int l, int j);

// One day of carbon model 2 for HRU j, layer by layer: decomposition of
// the five carbon pools, routing of the decomposed carbon with its
// respiration, the nitrogen demand settled against the layer's mineral N,
// phosphorus mineralisation and denitrification.
void carbon_kadu2(Parm& p, int j);

// Organic N and carbon that the day's sediment carries off the surface
// layer under carbon model 2, and the dissolved organic carbon of the
// microbial pools moved by percolation, lateral flow and surface runoff.
void orgnczelk2(Parm& p, int j);

}  // namespace zelk
