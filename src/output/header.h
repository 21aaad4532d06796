// Column titles of the result tables: the five title tables (HRU, subbasin,
// reach, reservoir, impoundment), the four column-position tables, the
// check of the master file's column and HRU selections against them, and
// the title lookup of the table headings.
#pragma once

#include "support/format_write.h"

namespace zelk {

struct Parm;

inline constexpr int kHruTitles = 78;         // heds
inline constexpr int kSubbasinTitles = 22;    // hedb
inline constexpr int kReachTitles = 46;       // hedr
inline constexpr int kReachValues = 62;       // reach values a selection may name
inline constexpr int kReservoirTitles = 41;   // hedrsv
inline constexpr int kImpoundTitles = 40;     // hedwtr

// Fills heds, hedb, hedr, hedrsv, hedwtr and icols, icolb, icolr, icolrsv.
void header(Parm& p);

// Ends the run through fatal() when a selection list of the master file
// names a value its table does not have, or holds a zero or negative entry
// among the entries its count takes: ipdvas/itots (1..78), ipdvab/itotb
// (1..22), ipdvar/itotr (1..62; 47..62 print as 0) and ipdhru/itoth (HRUs
// 1..mhru).
void check_selections(Parm& p);

// Which table a title lookup reads.
enum class TitleTable { hru, subbasin, reach };

// The titles of the column line of a table: the selection's titles in list
// order when the list's first entry is 1 or more, otherwise every title of
// the table. Each item is the title exactly (10 or 12 characters); a reach
// value without a title (47..62) gets a blank title. `items` holds at least
// kHruTitles entries; returns the number filled.
int selected_titles(const Parm& p, TitleTable table, OutItem* items);

}  // namespace zelk
