// Output files that the master file reader creates at start-up, in the
// order it creates them, with the heading lines some of them get at once.
// readfile calls these between its reads of the master file's last lines.
#pragma once

namespace zelk {

struct Parm;

void open_soil_nutrient_output(Parm& p);  // "output.snu" when isol is 1
void open_snow_output(Parm& p);           // "output.snw" when isnow is 1
void open_main_outputs(Parm& p);          // "input.std" .. "output.dep"
void open_management_output(Parm& p);     // "output.mgt" when imgt is 1
void open_impoundment_outputs(Parm& p);   // "output.wtr", "output.pot" when iwtr is 1
void open_last_outputs(Parm& p);          // second-pass twins, "septic.out", "tolmen.out"

}  // namespace zelk
