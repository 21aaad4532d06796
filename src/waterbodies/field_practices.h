// Field practices of an HRU: they reduce the day's loads that leave HRU j
// with its surface runoff, lateral and groundwater flow before the water
// yield and the impoundments of the HRU day.
//
// Loads scaled in place (HRU j): sediment sedyld and its classes sanyld,
// silyld, clayld, sagyld, lagyld (t); sedorgn, sedorgp, sedminpa,
// sedminps, surqno3, surqsolp, latno3, no3gw, minpgw (kg/ha); the runoff
// bacteria bactrop, bactrolp, bactsedp, bactsedlp; the pesticides
// pst_surq, pst_sed (kg/ha) of an HRU with pesticides (hrupest 1). The
// water itself is not reduced. Removals are percentages held within 0 and
// 100; sediment removed is taken from the classes in the order large
// aggregates, sand, small aggregates, silt, clay. In sub-daily runs the
// HRU's step sediment (hhsedy(j, step), ubntss) keeps the share the day's
// sediment keeps, so that the reaches route what the practice lets pass.
//
// Order in the HRU day: filter (vfsi > 0) and then buffer when filterw > 0;
// filtw and buffer when vfsi is 0 and filterw > 0; grass_wway when grwat_i
// is 1; bmpfixed when bmp_flag is 1.
#pragma once

namespace zelk {

struct Parm;

// Vegetated filter strip of two sections (nine tenths of the strip
// receiving the field's spread flow, one tenth its concentrated flow, of
// which the share vfsch passes untreated) on a runoff day (surfq above
// 1e-4 mm): runoff and sediment reductions from the loadings of each
// section and the top soil's conductivity sol_k(1, j), the nutrient,
// pesticide and bacteria reductions from those. After the warm-up the
// removed bacteria (x hru_dafr) are taken out of the basin sums sbactrop,
// sbactrolp, sbactsedp, sbactsedlp, which then carry the reduced loads.
void filter(Parm& p, int j);

// Filter strip given by its width filterw: the sediment, its classes, the
// nutrients in runoff and on sediment and the pesticides keep 1 - trapeff,
// the bacteria fsred; the basin bacteria sums as in filter.
void filtw(Parm& p, int j);

// Riparian buffer of width filterw (m): removes 2.1661 filterw - 5.1302
// percent (0..100) of the nitrate in lateral and groundwater flow.
void buffer(Parm& p, int j);

// Grassed waterway on a runoff day (surfq above 0.001 mm): the peak flow of
// the day's runoff over three hours finds its depth in the trapezoidal
// channel (side slope 8) by steps of 0.01 m up to the waterway's depth
// (at or above the waterway's full flow wat_phi(5, j) it runs full); the
// vegetated sides above the water line reduce runoff loads and sediment,
// and sediment above the channel's transport capacity deposits. Sets
// peakr (m3/s), rcharea (m2), rchdep (m), sdti (m3/s). A waterway without
// roughness, slope or time of concentration passes the loads unchanged.
void grass_wway(Parm& p, int j);

// Practice of fixed removal percentages bmp_sed (sediment, classes
// unchanged), bmp_pp (particulate P), bmp_sp (soluble P), bmp_pn
// (particulate N), bmp_sn (soluble N) and bmp_bac (bacteria).
void bmpfixed(Parm& p, int j);

}  // namespace zelk
