// Reductions of an HRU's day loads shared by the field practices.
#pragma once

namespace zelk {

struct Parm;

// Sediment yield sedyld(j) kept by the share `keep` (never below 0); the
// removed tonnage is taken from the particle classes in the order large
// aggregates, sand, small aggregates, silt, clay, none below 0.
void reduce_sediment(Parm& p, int j, float keep);

// Pesticides of an HRU with pesticides (hrupest 1): pst_surq of every
// pesticide kept by `runoff`, pst_sed by `sediment`.
void reduce_pesticides(Parm& p, int j, float runoff, float sediment);

// Bacteria in runoff (bactrop, bactrolp) kept by `runoff`, on sediment
// (bactsedp, bactsedlp) by `sediment`. With `basin_sums`, after the
// warm-up, the removed bacteria times hru_dafr(j) are taken out of the
// basin sums sbactrop .. sbactsedlp, which the bacteria step filled with
// the loads before the practice.
void reduce_bacteria(Parm& p, int j, float runoff, float sediment, bool basin_sums);

}  // namespace zelk
