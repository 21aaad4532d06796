// Water budget of a whole run, for the tests that run a project in the
// test process: the program's start-up on the project in the working
// folder, then the day loop with a day hook (the step trace's stand-in)
// that sums every HRU-day, reach-day and reservoir-day of the printed years
// from the model state and keeps the storages at the end of the warm-up.
// Depths in mm over each HRU, volumes in m3.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/parm.h"

namespace zelk::budget {

// What an HRU took in, gave off and passed on over the printed years.
struct HruFlows {
    double precip = 0;      // subp
    double irrigation = 0;  // irrigation into the soil (aird) and onto the surface (qird)
    double pot_seep = 0;    // seepage of the HRU's pothole into the soil
    double pumped = 0;      // water pumped from retention-irrigation basins into the soil
    double bmp_recharge = 0;  // seepage of the subbasin's practices, added to the percolation
    double run_on = 0;      // water the landscape crossing left in the soil (in less out)
    double et = 0;          // etday: transpiration, soil and snow evaporation, canopy evaporation
    double surfq = 0;       // runoff made (into the runoff lag store)
    // Out of the lag stores, before the HRU's pond, wetland and pothole:
    double qday = 0;        // runoff to the channel
    double tloss = 0;       // transmission losses on the way (to the aquifers)
    double latq = 0;        // lateral flow
    double qtile = 0;       // tile flow
    double seep = 0;        // percolation out of the profile
    double gw_q = 0;        // shallow baseflow
    double gw_qdeep = 0;    // deep baseflow
    double revap = 0;       // revap out of the shallow aquifer
    double qdr = 0;         // water yield (after the pond, wetland and pothole)
    double from_reach = 0;  // the deep share of the reach's transmission losses
    double from_res = 0;    // the reservoir's seepage
    double snow_days = 0;
    double most_biomass = 0;
    double band_snow_contrast = 0;  // snow of band 3 less band 1, mm days
};

// Water held by an HRU: soil, snow, canopy, the runoff, lateral and tile
// lag stores, both aquifers and the recharge on its way to them.
struct HruStore {
    double soil = 0, snow = 0, canopy = 0, surface_lag = 0, lateral_lag = 0, tile_lag = 0;
    double shallow = 0, deep = 0, recharge = 0;
    double land() const { return soil + snow + canopy; }
    double all() const { return land() + surface_lag + lateral_lag + tile_lag + shallow + deep + recharge; }
};

// used: water taken out by irrigation (from the storage and the outflow)
// and by consumptive use.
struct ReachFlows {
    double in = 0, out = 0, evap = 0, loss = 0, to_deep = 0, bank_revap = 0, used = 0;
};
// irrigation_sediment: the sediment (t) that left with the water taken for
// irrigation, at the reservoir's concentration of the time.
struct ReservoirFlows {
    double in = 0, out = 0, evap = 0, seep = 0, precip = 0, irrigation = 0, irrigation_sediment = 0;
};

struct Budget {
    std::vector<HruFlows> hru;     // by HRU number (0 unused)
    std::vector<HruStore> hru_warm;  // at the end of the warm-up (the start when there is none)
    std::vector<ReachFlows> reach;
    std::vector<double> reach_warm;  // water in the reach and its banks
    std::vector<ReservoirFlows> res;
    std::vector<double> res_warm;
    double hru_yield = 0;  // the HRUs' water yields over their areas of the day, m3
    double subbasins = 0;  // water the subbasins put into their locations
    double sources = 0;    // water of the record commands (inflows, point sources)
    double outlet = 0;     // water through the outlet location
    int outlet_location = 0;
};

HruStore store_of(const Parm& p, int j);
double reach_store(const Parm& p, int r);

// Sets the value of the line labelled `label` (the text after the value's
// "| ") of a project file; a test failure when the file has no such line.
void set_value(const std::string& file, const std::string& label, const std::string& value);

// Copies of a project in folder `dir`: Muskingum routing (the basin file's
// IRTE 1), or hourly steps (the basin file's IEVENT 1 and the step length
// of 60 minutes on line 15 of "file.cio"; generated rain is spread over
// the steps as storms).
void muskingum(const std::string& dir);
void hourly(const std::string& dir);

// The program's start-up on the project in the working folder (the
// terminal texts go to standard output).
std::unique_ptr<Parm> start_up();

// The outlet: the output location of the last command before the finish
// that fills a location with water (saves and prints are passed over).
int outlet_location(const Parm& p);

// Runs one pass of the day loop over the started-up record, summing the
// budget of the printed years.
Budget run(Parm& p);

}  // namespace zelk::budget
