// Soil nitrogen of the current HRU: the daily transformations between the
// soil pools, the deposition from the atmosphere and the nitrate and organic
// N carried off with water and sediment. Amounts are kg N/ha of the HRU.
#pragma once

namespace zelk {

struct Parm;

// Layer whose temperature and water set the decomposition factors of layer
// k of HRU j: the thin surface layer takes those of layer 2, every other
// layer (and the only layer of a profile of one) its own.
int factor_layer(const Parm& p, int k, int j);

// Nitrogen cycle without a carbon model: exchange between active and stable
// humus N, humus mineralisation (N and P), decay of fresh residue with its
// N and P, and denitrification, layer by layer. The surface layer takes the
// temperature and water factors of layer 2.
void nminrl(Parm& p, int j);

// Nitrification of ammonium and ammonia volatilisation, layer by layer.
void nitvol(Parm& p, int j);

// Denitrification of layer k at the temperature factor cdg and the
// air-filled pore fraction vof: removes the nitrate lost from sol_no3(k, j)
// and returns it (kg N/ha). The carbon models call it for every layer.
float ndenit(Parm& p, int k, int j, float cdg, float vof);

// Wet and dry deposition of nitrate and ammonium for the day, by the
// deposition mode iatmodep; sets no3pcp (nitrate in rain, kg N/ha).
void nrain(Parm& p, int j);

// Nitrate carried by surface runoff, tile flow, lateral flow and
// percolation, layer by layer from the top; adds to surqno3 and latno3
// (after the riparian reduction) and sets tileno3 and percn of HRU j.
void nlch(Parm& p, int j);

// Organic N that the day's sediment of HRU j carries off the surface layer
// when that layer holds xx kg N/ha of organic N, by the enrichment ratio
// (erorgn, else enratio): kg N/ha, not limited to xx; 0 when the surface
// layer has no soil mass or the HRU no area. Every carbon model uses it.
float sediment_orgn_load(const Parm& p, int j, float xx);

// Organic N carried off the surface layer by the day's sediment (carbon
// model 0): sets sedorgn(j) and takes it from the humus and fresh pools of
// layer 1.
void orgn(Parm& p, int j);

}  // namespace zelk
