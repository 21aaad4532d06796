// Rows of the impoundment table "output.wtr" (unit 29, open when iwtr is
// 1): for every HRU with a pond, a wetland or a pothole, the day's or the
// period's water and sediment of each impoundment, its storage and water
// quality, and three HRU values. Each row is the land-cover code (4
// characters, "BARR" without a land cover), the HRU number, its subbasin
// and HRU labels, the subbasin number, the management code, the period
// (day of year, month, year, or years of the averages), the HRU's area
// (km2) and 40 values:
//    1 PNDPCPmm   2 PND_INmm   3 PSED_It/ha  4 PNDEVPmm   5 PNDSEPmm
//    6 PND_OUTmm  7 PSED_Ot/ha 8 PNDVOLm^3   9-13 pond organic N, nitrate,
//   organic P, mineral P, chlorophyll a (mg/L)  14 PNDSECIm
//   15-28 the same fourteen of the wetland
//   29 POTPCPmm  30 POT_INmm   31 OSED_It/ha 32 POTEVPmm   33 POTSEPmm
//   34 POT_OUTmm 35 OSED_Ot/ha 36 POTVOLm^3 (the pothole's mm)  37 POT_SAha
//   38 HRU_SURQmm 39 PLANT_ETmm 40 SOIL_ETmm
// Values 8-14, 22-28, 36 and 37 are the state when the row is written;
// the concentrations only above 1 m3 of storage (else 0).
#pragma once

namespace zelk {

struct Parm;

// True when HRU j (of some area) has a row: a pond or wetland that is
// balanced (has_pond, has_wetland), or a pothole (pot_fr above 0).
bool has_impoundment(const Parm& p, int j);

// Daily row of HRU ihru from the day values (the HRU sums call it after
// the warm-up when iprint is 1 or 3); value 38 is qday + tloss.
void impndday(Parm& p);

// Monthly rows of all HRUs from wtrmon and hrumono (the month end calls
// them when monthly tables are written).
void impndmon(Parm& p);

// Yearly rows of all HRUs from wtryr and hruyro (the year end calls them
// when yearly tables are written).
void impndyr(Parm& p);

// Average-annual rows of all HRUs from wtraa and hruaao, already divided
// by `years`, which the rows print.
void impndaa(Parm& p, float years);

}  // namespace zelk
