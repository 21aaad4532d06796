// The management event log "output.mgt" (unit 143): one fixed-column line
// per management event of an HRU. Every record starts with the same head
// (subbasin and HRU labels, date, area, a name, the event's label, heat
// units, soil water, biomass, surface residue and the soil's mineral N and
// soluble P); the tail depends on the event. Each writer does nothing
// unless imgt is 1 (the log exists only then). Names and labels are
// right-justified in 15 columns, a longer text cut to its first 15.
//
// Also the notes of the management schedules in the input echo.
#pragma once

#include <string_view>

namespace zelk {

struct Parm;

// Head only: " PLANT", "    KILL", "SCHED AUTORR", "STREET SWEEP",
// "RELEASE/IMPOUND", "      BURN", "START-DORM", "END-DORM".
void mgt_log(Parm& p, int j, std::string_view name, std::string_view label);

// An amount, kg/ha, in columns 161-170: "   PEST", "   GRAZE",
// "CONT FERT", "CONT PEST".
void mgt_log_amount(Parm& p, int j, std::string_view name, std::string_view label, float amount);

// A fertiliser amount (161-170) and the nitrate, ammonium, organic N,
// mineral P and organic P it adds (181-230), kg/ha: "   FERT", "AUTOFERT".
void mgt_log_fert(Parm& p, int j, std::string_view name, std::string_view label, float amount,
                  float no3, float nh3, float orgn, float solp, float orgp);

// "IRRIGATE": the planned depth, mm (151-160), source code (231-237) and
// source number (238-244).
void mgt_log_irrigate(Parm& p, int j, float depth, int source, int number);

// " AUTOIRR": the depth applied, mm (151-160), source code (231-240) and
// source number (251-260).
void mgt_log_autoirr(Parm& p, int j, float depth, int source, int number);

// "TILLAGE": the mixing efficiency (171-180).
void mgt_log_tillage(Parm& p, int j, std::string_view name, float mixing);

// "HARV/KILL": the yield, kg/ha (141-150) and the five stress-day sums
// (181-230); the biomass column shows `biomass`, the plant before harvest.
void mgt_log_harvkill(Parm& p, int j, std::string_view name, float biomass);

// "HARVEST ONLY": the yield (141-150), the five stress-day sums (181-230)
// and the grain, biomass, tuber and residue yields with the N and P they
// remove (245-304).
void mgt_log_harvest(Parm& p, int j, std::string_view name);

// One note in the input echo "input.std" (unit 24, when it is open), after
// an empty line, so that it never reads as a row of the echo's last table:
// a scheduled change that the run passes over, with its reason.
void mgt_echo_note(Parm& p, std::string_view line);

}  // namespace zelk
