// Reductions of an HRU's day loads shared by the field practices, and the
// HRU's sub-daily steps kept with its day.
//
// In sub-daily runs the steps of HRU j carry its day's surface runoff
// (hhqday, ubnrunoff, mm) and sediment (hhsedy(j, step), ubntss, t) to the
// subbasin's steps, which the reaches route: a practice or water body that
// changes the day's runoff or sediment changes the steps alike, so that the
// reaches take in what the HRU yields. In daily runs the step helpers do
// nothing.
#pragma once

namespace zelk {

struct Parm;

// Sediment yield sedyld(j) kept by the share `keep` (never below 0); the
// removed tonnage is taken from the particle classes in the order large
// aggregates, sand, small aggregates, silt, clay, none below 0. The steps'
// sediment keeps the same share.
void reduce_sediment(Parm& p, int j, float keep);

// The steps' sediment (hhsedy(j, step) and the urban solids ubntss) keeps
// the share `keep` (never below 0).
void keep_step_sediment(Parm& p, int j, float keep);

// The steps' surface runoff (hhqday and the impervious runoff ubnrunoff)
// keeps the share `keep` (never below 0).
void keep_step_runoff(Parm& p, float keep);

// Water q (mm) and sediment sed (t) that a water body returns to HRU j join
// its steps in even shares.
void spread_over_steps(Parm& p, int j, float q, float sed);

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
