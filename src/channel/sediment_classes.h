// Channel sediment of the reach of the current route command (j = inum1)
// in six size classes: sand, silt, clay, small aggregates, large aggregates
// and gravel (store slots 23 to 28; t). The daily methods of reaches whose
// ch_eqn is 1 to 4 share one frame and differ in the transport capacity:
//
//   1 rtsed_bagnold     spcon * v^spexp
//   2 rtsed_kodatie     Kodatie's regime relations by bed grain size
//   3 rtsed_molinas_wu  Molinas and Wu's stream power relation
//   4 rtsed_yangsand    Yang's sand and gravel equations
//
// Each day the frame compares the capacity (at the peak velocity prf(j)
// times the day's flow rate over the flow area, 0.01 to 5 m/s) with the
// concentration of the reach water: a deficit is made up from the channel
// deposits, finest first, and then by eroding bank and bed by the shear
// stress each receives; every class settles by its fall velocity over the
// travel through the reach; the settled silt and clay are shared between
// channel and floodplain by the flow area outside the channel; the rest
// leaves in proportion to the water that leaves. The total and the classes
// are carried separately.
//
// Reads: inum2, rnum1, varoute(3, 23..28; inum2) (t), rtwtr (m3), rchdep
// (m), rcharea (m2), sdti (m3/s), rchstor(j) (m3); the geometry ch_d,
// ch_w(2), chside, ch_s(2), ch_l2 (km), phi(1, 6); prf, tc_bnk, tc_bed
// (N/m2), ch_bnk_kd, ch_bed_kd, ch_bnk_bd, ch_bed_bd (t/m3), the bank and
// bed shares ch_bnk_san .. ch_bed_gra, ch_bed_d50 (um), spcon, spexp,
// ch_onco, ch_opco (mg/kg).
// Writes: sedrch, rch_san .. rch_gra (t); the suspended stores sedst,
// sanst .. grast, the deposits depch, depsanch .. depgrach, depfp,
// depsilfp, depclafp and the previous totals depprch, depprfp (t); peakr
// (m3/s); rchdy(55..59, j); ch_orgn(j), ch_orgp(j) (kg); downcutting
// (ideg 1) changes ch_d, ch_w(2), ch_s(2) and phi(:, j).
//
// Sediment that arrives while nothing flows out of the reach (no outflow
// or no depth) stays suspended in the reach water, as it does when the
// reach holds 0.01 m3 of water or less.
#pragma once

namespace zelk {

struct Parm;

void rtsed_bagnold(Parm& p);
void rtsed_kodatie(Parm& p);
void rtsed_molinas_wu(Parm& p);
void rtsed_yangsand(Parm& p);

// Fall velocity of particles of diameter d mm in water, m/s: 411 d^2 / 3600.
constexpr float fall_velocity(float d) { return 411.0f * d * d / 3600.0f; }

}  // namespace zelk
