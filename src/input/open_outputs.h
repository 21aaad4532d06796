// Output files of the start-up: created, in a fixed order, once the master
// and basin files are read, with the heading lines some of them get at
// once. The program entry calls open_startup_outputs right after readbsn.
#pragma once

namespace zelk {

struct Parm;

// Ends the run when an output file that this run will create (or the end
// marker "fin.fin") is an input file of the project, naming where the
// input was named; nothing is created or emptied.
void check_output_names(const Parm& p);

// check_output_names, then creates the output files: "output.snu" when
// isol is 1, "output.snw" when isnow is 1, "input.std" .. "output.dep",
// "output.mgt" when imgt is 1, "output.wtr" and "output.pot" when iwtr is
// 1, the second-pass twins when isproj is 1, "septic.out", "tolmen.out" and
// the carbon-model files of czelk.
void open_startup_outputs(Parm& p);

}  // namespace zelk
