// Readers of the model's input files, run at start-up.
#pragma once

#include <vector>

#include "support/io_items.h"

namespace zelk {

struct Parm;
class Unit;

void readfile(Parm& p);     // master file "file.cio"; opens most output files
void readbsn(Parm& p);      // basin file
void readwwq(Parm& p);      // watershed water-quality file
void readfcst(Parm& p);     // forecast file
void readplant(Parm& p);    // plant growth database
void readtill(Parm& p);     // tillage database
void readpest(Parm& p);     // pesticide database
void readfert(Parm& p);     // fertilizer database
void readurban(Parm& p);    // urban land type database
void readseptwq(Parm& p);   // septic system database
void readlup(Parm& p);      // land-use update table
void readfig(Parm& p);      // routing command file, unit 102, with every file it names
void readgwtmp(Parm& p);    // groundwater temperature file "gwtmp.dat"
void readatmodep(Parm& p);  // atmospheric deposition file
void openwth(Parm& p);      // measured weather files and gauge elevations

// Subbasin file of subbasin i (unit 101), with the files of its HRUs.
void readsub(Parm& p);

// Point-source record files of record set i, read whole and closed.
void readmon(Parm& p);      // monthly record file, unit 107
void readyr(Parm& p);       // yearly record file, unit 108
void readcnst(Parm& p);     // constant record file, unit 109

// Per-HRU and per-subbasin files, read for HRU ihru (subbasin i) from the
// units that the subbasin reader opens.
void readhru(Parm& p);      // HRU general file, unit 108
void readmgt(Parm& p);      // management file and schedule, unit 109
void readchm(Parm& p);      // soil chemistry file, unit 106
void readgw(Parm& p);       // groundwater file, unit 110
void readsdr(Parm& p);      // subsurface drainage file, unit 112
void readsepticbz(Parm& p); // septic file, unit 172
void readsno(Parm& p);      // elevation-band snow file, unit 113
void readwus(Parm& p);      // water-use file, unit 105
void readsol(Parm& p);      // soil file, unit 107
void layersplit(Parm& p, float dep);          // layer boundary at depth dep, mm
void estimate_ksat(float clay, float& ksat);  // saturated conductivity from clay, mm/h
void readwgn(Parm& p);      // weather-generator statistics of subbasin i, unit 114
void readpnd(Parm& p);      // pond and wetland file of subbasin i, unit 104, then
                            // the sizing of its urban practices (sub-daily runs)
void readpnd_file(Parm& p); // the pond and wetland file alone
// Urban structural practice files of subbasin i, each on unit 104, read by
// readpnd in a sub-daily run. False when the file ended early (the practice
// files after it are then not read).
bool readdpd(Parm& p);      // detention pond file
bool readwpd(Parm& p);      // wet pond file
bool readrib(Parm& p);      // retention-irrigation basin file
bool readsfb(Parm& p);      // sedimentation-filtration basin file
void readops(Parm& p);      // conservation practice file of HRU ihru, unit 111
void readru(Parm& p);       // routing-unit file
void readrte(Parm& p);      // reach file of reach irch, unit 103
void readswq(Parm& p);      // stream water-quality file of reach irch, unit 104
void readres(Parm& p);      // reservoir file of reservoir i, unit 105
void readlwq(Parm& p);      // lake water-quality file of reservoir i, unit 106
void lwqdef(Parm& p);       // lake parameter defaults of reservoir i, after readlwq or alone

// Items of one daily deposition record: year and day, then the four values
// of each of the matmo stations into the day's station tables.
void deposition_record_items(Parm& p, int& year, int& day, std::vector<InItem>& items);
// Ends the run, naming the file and line of unit u, when a value of the
// daily deposition record just read is not a number or outside its bounds.
void check_deposition_record(const Parm& p, const Unit& u);

// Daily deposition file: reads the station count and leaves the unit (just
// past the heading lines) at the record of the first simulated day.
void position_daily_deposition(Parm& p, Unit& u);

}  // namespace zelk
