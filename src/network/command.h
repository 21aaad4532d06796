// The daily walk over the routing command table.
#pragma once

namespace zelk {

struct Parm;

// Runs the commands of the table in file order, once per simulated day:
// copies each entry into the current-command scalars (icode, ihout,
// inum1..inum8, rnum1; idum is the entry's number) and runs what its code
// names. Code 0 ends the day's walk; codes without a command (15, 16, above
// 18, below 0) do nothing.
void command(Parm& p);

// Copies entry e of the command table into the current-command scalars
// (icode, ihout, inum1..inum8, rnum1).
void load_command(Parm& p, int e);

// Start-up check of the command table against the tables the walk indexes:
// output and input locations within the hydrograph store, subbasin, reach
// and reservoir numbers within their tables (a reach is numbered like the
// subbasin whose tables it reads), and the extra locations of a subbasin's
// landscape routing within the store. Ends the run naming the command when
// one is outside.
void check_commands(Parm& p);

}  // namespace zelk
