// Daily command walk.
//
// Reads mhyd_bsn and the command table (icodes, ihouts, inum1s..inum8s,
// rnum1s); sets idum and the current-command scalars; runs the routine of
// each entry's code.
#include "network/command.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "network/hydrograph_ops.h"
#include "network/parallel_walk.h"
#include "network/records.h"
#include "network/route.h"
#include "network/routres.h"
#include "network/routing_units.h"
#include "network/saves.h"
#include "network/step_trace.h"
#include "network/subbasin.h"
#include "network/transfer.h"
#include "state/parm.h"
#include "waterbodies/outlet_ponds.h"
#include "support/fatal.h"

namespace zelk {

// Walks the routing command table for one day and, in a separate pass at start-up, checks numbers
// the walk later uses as indices. The walk copies an entry into the shared scalars of Parm before
// calling its routine; addh and sumhyd, for instance, find their locations there, so the copy must
// come first. Results pass between commands through the hydrograph store: addh fills location
// ihout, sumhyd adds that location to the running sums, and a later command can name it as input.
// check_commands applies limits by code through CommandCheck and ends the run at the first entry
// that breaks one, so the walk itself indexes without testing.
void load_command(Parm& p, int e) {
    p.icode = p.icodes(e);
    p.ihout = p.ihouts(e);
    p.inum1 = p.inum1s(e);
    p.inum2 = p.inum2s(e);
    p.inum3 = p.inum3s(e);
    p.inum4 = p.inum4s(e);
    p.inum5 = p.inum5s(e);
    p.inum6 = p.inum6s(e);
    p.inum7 = p.inum7s(e);
    p.inum8 = p.inum8s(e);
    p.rnum1 = p.rnum1s(e);
}

// Entries are numbered from 1 and taken in table order, because a command can read locations that
// earlier ones filled. When the walk ends, idum and the scalars still hold the last entry loaded.
void command(Parm& p) {
    p.idum = 0;
    const int n = p.mhyd_bsn;
    for (int e = 1; e <= n; ++e) {
        // load_command leaves idum alone, so it is set here; the batch code in parallel_walk.cpp
        // pairs the two in the same way.
        p.idum = e;
        load_command(p, e);
        switch (p.icode) {
        case 0:
            return;
        case 1: {
            // A run of subbasin commands, each with its hydrograph print.
            const int last = subbasin_batch_end(p, e);
            // The batch loads its own entries, on one thread or several, and leaves idum and the
            // scalars as entry last would.
            run_subbasin_batch(p, e, last);
            // The loop's increment then moves to the first entry after the run. With code 1 in
            // entries 1 to 3 and code 2 in entry 4, last is 3 and the walk resumes at 4. Without
            // this line entries 2 and 3 would run again.
            e = last;
            break;
        }
        case 2:
            mark_step(p, Step::route);
            route(p);
            // Both pond switches are indexed by the reach number, which is why reach_limit
            // includes their extents.
            if (p.dtp_onoff(p.inum1) == 1) {
                mark_step(p, Step::det_pond);
                det_pond(p);
            }
            if (p.wtp_onoff(p.inum1) == 1) {
                mark_step(p, Step::wet_pond);
                wet_pond(p);
            }
            // sumhyd adds location ihout as it stands at the call, so it has to follow every step
            // of the command that may still change that location. Calling it twice for one command
            // would count the day's water and loads twice.
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            mark_step(p, Step::print_hyd);
            print_hyd(p);
            break;
        case 3:
            mark_step(p, Step::routres);
            routres(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        case 4:
            mark_step(p, Step::transfer);
            // No sumhyd follows: check_commands treats ihout here as a selector (2 for a
            // reservoir, otherwise a reach), not as a location. Summing would add the day of an
            // unrelated location.
            transfer(p);
            break;
        case 5:
            mark_step(p, Step::addh);
            // addh clears slots 29 and up of both inputs once it has added them. The slots sumhyd
            // reads, 2 to 7, 11 and 12, lie below that range.
            addh(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            mark_step(p, Step::print_hyd);
            print_hyd(p);
            break;
        case 6:
            mark_step(p, Step::rechour);
            rechour(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            mark_step(p, Step::print_hyd);
            print_hyd(p);
            break;
        case 7:
            mark_step(p, Step::recmon);
            recmon(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        case 8:
            mark_step(p, Step::recyear);
            recyear(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        case 9:
            mark_step(p, Step::save);
            save(p);
            break;
        case 10:
            mark_step(p, Step::recday);
            recday(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        case 11:
            mark_step(p, Step::reccnst);
            reccnst(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        case 12:
            mark_step(p, Step::structure);
            structure(p);
            break;
        case 13:
            mark_step(p, Step::quib_day);
            quib_day(p);
            break;
        case 14:
            mark_step(p, Step::saveconc);
            saveconc(p);
            break;
        case 17:
            mark_step(p, Step::routeunit);
            routeunit(p);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        case 18:
            // Replaces the inum8 just loaded from the table for this command only; the table keeps
            // its value and the next load_command overwrites the scalar.
            p.inum8 = 1;
            mark_step(p, Step::routels);
            routels(p, p.inum1);
            mark_step(p, Step::sumhyd);
            sumhyd(p);
            break;
        default:  // 15, 16, above 18, below 0: nothing
            break;
        }
    }
}

// --- start-up check

namespace {

// Serves the error messages only. Codes without a name of their own give the plain word "command",
// and refuse prints the code beside it.
const char* command_name(int code) {
    switch (code) {
    case 1: return "subbasin";
    case 2: return "route";
    case 3: return "routres";
    case 4: return "transfer";
    case 5: return "add";
    case 6: return "rechour";
    case 7: return "recmon";
    case 8: return "recyear";
    case 9: return "save";
    case 10: return "recday";
    case 11: return "reccnst";
    case 12: return "structure";
    case 13: return "quib";
    case 14: return "saveconc";
    case 17: return "routeunit";
    case 18: return "routels";
    default: return "command";
    }
}

// Carries the table and one entry number, so a failed check can name its command. It keeps a
// reference to Parm and must not outlive it; check_commands makes a new one for each entry.
class CommandCheck {
public:
    CommandCheck(const Parm& p, int e) : p_(p), e_(e) {}

    // A number of the command that must lie in lowest..largest.
    void range(const char* what, int value, std::int64_t lowest, std::int64_t largest,
               const char* limit) const {
        // Both ends are allowed. Entry 7 of code 2 with inflow location 0 in a store of 40 ends
        // the run with "command 7 (route, code 2): inflow location 0 is outside 1..40" and the
        // limit text. A largest of 0 leaves within no valid value.
        if (value >= lowest && value <= largest) return;
        refuse(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lowest) + ".." +
               std::to_string(largest) + " (" + limit + ")");
    }
    void within(const char* what, int value, std::int64_t largest, const char* limit) const {
        range(what, value, 1, largest, limit);
    }
    void location(const char* what, int value) const {
        // The second dimension of varoute counts locations; the first counts the slots within one.
        within(what, value, p_.varoute.extent(2), "the hydrograph locations of the run");
    }
    // Ends the run naming the file, the line of the command, the command
    // and what is wrong with it.
    [[noreturn]] void refuse(const std::string& what) const {
        fatal(command_place(p_, e_) + ": command " + std::to_string(e_) + " (" + command_name(p_.icodes(e_)) +
              ", code " + std::to_string(p_.icodes(e_)) + "): " + what);
    }
    // Routing unit u of subbasin s, which the crossing spreads its water
    // over: a unit without area has no depth to give.
    void routing_unit(int u, int s) const {
        // Both numbers are checked before daru_km is read with them. The subbasin is also held to
        // the extent of hru1, which keeps the later lookup in subbasin_read within its size.
        within("routing unit", u, p_.daru_km.extent(2), "the routing units of the run");
        within("subbasin", s, std::min(p_.daru_km.extent(1), p_.hru1.extent(1)), "the subbasins of the run");
        // Written as a negated comparison so that a NaN area is refused along with zero and
        // negative ones.
        if (!(p_.daru_km(s, u) > 0.0f)) {
            refuse("routing unit " + std::to_string(u) + " of subbasin " + std::to_string(s) +
                   " has no drainage area (the area of its routing-unit command, columns 41-46, must be above 0)");
        }
    }

private:
    const Parm& p_;
    int e_;
};

// Tables a reach reads by its number: its own tables, the subbasin tables
// of the subbasin with its number, the transfer and pond switch tables.
std::int64_t reach_limit(const Parm& p) {
    // One reach number indexes all of these tables, so the smallest extent decides: with room for
    // 12 in the reach tables but 10 in hru1, reach 11 is refused. A table newly indexed by reach
    // number belongs in this list.
    return std::min({p.rchstor.extent(1), p.phi.extent(2), p.rchdy.extent(2), p.rchhr.extent(2), p.sub_fr.extent(1),
                     p.hru1.extent(1), p.wtmpset.extent(1), p.wtmppara.extent(1),
                     p.vartran.extent(2), p.dtp_onoff.extent(1), p.wtp_onoff.extent(1)});
}

}  // namespace

void check_commands(Parm& p) {
    // Must precede the loop, which reads icodes up to mhyd_bsn.
    if (p.mhyd_bsn > p.icodes.extent(1)) {
        fatal("routing command file: " + std::to_string(p.mhyd_bsn) + " commands, more than the " +
              std::to_string(p.icodes.extent(1)) + " the command table holds");
    }
    // Subbasins whose command has come: a routing unit's HRU shares are read
    // with the HRUs of its subbasin, so the subbasin comes first.
    std::vector<char> subbasin_read(static_cast<std::size_t>(p.hru1.extent(1)) + 1, 0);
    for (int e = 1; e <= p.mhyd_bsn; ++e) {
        const CommandCheck c(p, e);
        const int code = p.icodes(e);
        // Stands outside the switch, so it leaves the loop. The walk returns at the same entry,
        // and whatever follows the first code 0 is neither checked nor run.
        if (code == 0) break;
        switch (code) {
        case 1: {
            c.location("output location", p.ihouts(e));
            const int s = p.inum1s(e);
            // Comes before s is used as an index into subbasin_read, wtmpset and ils2flag below.
            c.within("subbasin", s, p.hru1.extent(1), "the subbasins of the run");
            subbasin_read[static_cast<std::size_t>(s)] = 1;
            // Zero is valid here: subwq then derives the water temperature from tmpav instead of
            // calling cal_subwtmp2.
            c.range("number of stream temperature parameter sets", p.wtmpset(s), 0, p.wtmppara.extent(2),
                    "the sets a subbasin holds");
            // Landscape routing uses locations beyond the command count, and the last one for
            // subbasin s must fit both the hydrograph store and the command table. With mhyd_bsn
            // 20 and s 3 it is 20 + 4 * 2 + 3 = 31.
            if (p.ils2flag(s) > 0) {
                c.within("last landscape routing location", p.mhyd_bsn + 4 * (s - 1) + 3,
                         std::min(p.varoute.extent(2), p.icodes.extent(1)),
                         "the hydrograph locations of the run");
            }
            break;
        }
        case 2:
            c.location("output location", p.ihouts(e));
            c.location("inflow location", p.inum2s(e));
            c.within("reach", p.inum1s(e), reach_limit(p),
                     "a reach takes the number of its subbasin; the reach and subbasin tables");
            break;
        case 3:
            c.location("output location", p.ihouts(e));
            c.location("inflow location", p.inum2s(e));
            c.within("reservoir", p.inum1s(e), std::min(p.res_vol.extent(1), p.vartran.extent(2)),
                     "the reservoirs of the run");
            break;
        case 4: {
            const int t = p.inum5s(e);
            // The transfer number has to pass before ih_tran is read with it on the next line.
            c.within("transfer number", t, p.mo_transb.extent(1), "the transfers of the run");
            c.location("location the transfer draws from", p.ih_tran(t));
            c.within("destination", p.inum3s(e), p.vartran.extent(2), "the reaches and reservoirs of the run");
            // ihout selects the table that limits inum1: the reservoirs for 2, the reaches for any
            // other value.
            if (p.ihouts(e) == 2) {
                c.within("reservoir", p.inum1s(e), p.res_vol.extent(1), "the reservoirs of the run");
            } else {
                c.within("reach", p.inum1s(e), std::min(p.rchdy.extent(2), p.rchmono.extent(2)),
                         "the reaches of the run");
            }
            break;
        }
        case 5:
            c.location("output location", p.ihouts(e));
            c.location("first input location", p.inum1s(e));
            c.location("second input location", p.inum2s(e));
            break;
        case 12:
            c.location("output location", p.ihouts(e));
            c.location("input location", p.inum1s(e));
            break;
        case 6:
        case 7:
        case 8:
        case 10:
        case 11:
            // The walk calls sumhyd after each of these codes, which indexes varoute and shyd by
            // this location.
            c.location("output location", p.ihouts(e));
            break;
        case 17: {
            c.location("output location", p.ihouts(e));
            const int s = p.inum2s(e);
            c.routing_unit(p.inum1s(e), s);
            // The flag is set only by an earlier entry of code 1, so the order of the table
            // matters: subbasin 4 at entry 9 and its routing unit at entry 6 end the run at entry
            // 6.
            if (subbasin_read[static_cast<std::size_t>(s)] == 0) {
                c.refuse("routing unit " + std::to_string(p.inum1s(e)) + " of subbasin " + std::to_string(s) +
                         " comes before the command of its subbasin, whose HRUs it shares");
            }
            break;
        }
        case 18:
            c.location("output location", p.ihouts(e));
            c.location("inflow location", p.inum2s(e));
            // The subbasin is in inum3 here, not inum2 as for code 17, because inum2 holds the
            // inflow location.
            c.routing_unit(p.inum1s(e), p.inum3s(e));
            break;
        default:
            break;
        }
    }
}

}  // namespace zelk
