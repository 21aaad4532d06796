// Initialisers of the input stage: the parameters derived from what the
// readers stored, once the whole project has been read.
#pragma once

namespace zelk {

struct Parm;

// Input finalisation, in its fixed order: clears the carbon-model totals,
// maps the routed pesticide to its number in use, counts the pesticides in
// use, initialises the soil of every HRU (soil_chem, then soil_phys, then
// with carbon model 1 soil_humus), then
// rteinit and the check of the HRU fractions it leaves, h2omgt_init,
// hydroinit, impnd_init and the check that nothing derived is NaN or
// infinite.
void readinpt(Parm& p);

// Soil of HRU i (p.i): nutrient, residue, humus, carbon and pesticide pools
// of every layer (kg/ha) and the watershed's initial nutrient totals.
void soil_chem(Parm& p);

// Soil of HRU i (p.i) under carbon model 1, after soil_phys: the humus N
// of every layer (kg/ha) from its share of the soil mass, which carbon
// model 1 works on in place of the organic N that soil_chem gives, and the
// HRU's share of the watershed's initial organic N, counted as the run
// summary counts the final organic N.
void soil_humus(Parm& p);

// Soil of HRU i (p.i): porosity, water contents, travel times, cracks,
// initial soil water, water table, tile layer, erosion factor product,
// detached-sediment fractions, wetting-front suction (sub-daily runs), the
// watershed's initial soil and snow water; ends with the curve number.
void soil_phys(Parm& p);

// Area fractions of subbasins and HRUs, open-water shares and the drainage
// area of every hydrograph location and reach.
void rteinit(Parm& p);

// Ends the run when the HRU fractions of a subbasin that has HRUs add up to
// more than 1 % off 1, naming the subbasin file, the sum and its HRUs; one
// message names every such subbasin (the first few with their HRUs).
void check_hru_fractions(const Parm& p);

// Water-use withdrawals as HRU shares; a zero irrigation limit takes the
// profile's field capacity.
void h2omgt_init(Parm& p);

// Times of concentration, lag factors, reach hydraulic tables, bank storage
// factors and, in sub-daily runs, the subbasins' unit hydrographs.
void hydroinit(Parm& p);

// Urban structural practices of subbasin i (p.i), sub-daily runs: defaults,
// sizes, runoff fractions and the configuration blocks of "bmp-ri.out"
// (unit 77779) and "bmp-sedfil.out" (unit 77778).
void bmpinit(Parm& p);

// Ponds and wetlands of every HRU: settling factor, missing volumes and
// areas, unit conversions, surface curves, the HRU shares and the
// watershed's pond and wetland totals.
void impnd_init(Parm& p);

// Steps shared by the initialisers.
// Ends the run when HRU j has no soil layer or a layer whose bottom is not
// below the bottom of the layer above (a layer without thickness holds no
// water and no soil, and every per-volume value of it would be 0/0).
void check_soil_layers(const Parm& p, int j);
// HRU j's share of the watershed area, hru_km(j) / da_km; ends the run when
// the watershed has no area.
float watershed_share(const Parm& p, int j);

// Ends the run naming the first derived HRU, soil-layer, subbasin or reach
// value that is NaN or infinite.
void check_initialised(Parm& p);

}  // namespace zelk
