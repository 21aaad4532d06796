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
void readgwtmp(Parm& p);    // groundwater temperature file "gwtmp.dat"
void readatmodep(Parm& p);  // atmospheric deposition file
void openwth(Parm& p);      // measured weather files and gauge elevations

// Items of one daily deposition record: year and day, then the four values
// of each of the matmo stations into the day's station tables.
void deposition_record_items(Parm& p, int& year, int& day, std::vector<InItem>& items);

// Daily deposition file: reads the station count and leaves the unit (just
// past the heading lines) at the record of the first simulated day.
void position_daily_deposition(Parm& p, Unit& u);

}  // namespace zelk
