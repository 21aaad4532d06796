// Headings of the result table files: the title block that opens every
// table file and the run summary pages, and the column lines under which
// the period writers append their rows.
#pragma once

namespace zelk {

struct Parm;
class Unit;

// The title block: a line "1", the program line with the date and time of
// the run, an empty line and the run title on three lines.
void write_title_block(const Parm& p, Unit& u);

// The last lines of the title block: an empty line and the 60 words of the
// run title, 20 a line from column 5.
void write_run_title(const Parm& p, Unit& u);

// Writes the headings of "output.hru", "output2.hru", "output.sub",
// "output.rch", "output2.rch", "output.rsv", "output2.rsv", "output.wtr",
// "output.pst" and the column lines of "bmp-sedfil.out" and "bmp-ri.out",
// each when its file is written in this run. Fills the title tables first
// (header) and refuses selection lists that name no column.
void headout(Parm& p);

}  // namespace zelk
