// The conservation practice schedule of an HRU: dated rows of terraces,
// tile drains, contouring, filter strips, strip cropping, fire, grassed
// waterways, plant parameter updates, residue requirements and practices
// with fixed removal efficiencies. On its date a row changes the HRU's
// parameters (a plant update changes the plant database); later days run
// with the changed values.
#pragma once

namespace zelk {

struct Parm;

// Practice codes of a schedule row (mgt_ops).
enum Practice : int {
    kTerrace = 1,
    kTileDrain = 2,
    kContour = 3,
    kFilterStrip = 4,
    kStripCrop = 5,
    kFire = 6,
    kWaterway = 7,
    kPlantUpdate = 8,
    kResidue = 9,
    kFixedRemoval = 10,
};

// Applies the practice rows of HRU j that are due today (iida of iyr), in
// file order, from the next pending row ioper(j). A row whose date has
// passed before it could be reached (a date before the start of the run,
// or one behind a later-dated row) can never be applied: it is passed over
// with a note in the input echo, so that it holds back no later row.
void schedule_ops(Parm& p, int j);

// The hydraulic table wat_phi(1..13, j) of the grassed waterway of HRU j
// from its depth grwat_d, width grwat_w (m), Manning's n grwat_n, slope
// grwat_s and length grwat_l (km): area (m2), flow (m3/s), bottom width and
// depth (m), velocity and celerity (m/s) and travel time (h) at the full
// depth and at a tenth of it, as the reach table phi is laid out.
void ttcoef_wway(Parm& p, int j);

}  // namespace zelk
