// Marks of the steps of the day's drivers, for the tests of their order.
//
// Every step of the command walk, the subbasin day, the HRU day and the reach
// day is marked where it is taken (whether it is a call or a place kept for a
// routine still to come). A mark is kept only when a test has switched the
// record's trace on, and the test's stand-in (if any) then acts for the
// step's routine; outside the checked build mark_step compiles to nothing.
#pragma once

#include "state/parm.h"

#if defined(ZELK_BOUNDS_CHECK) && !defined(ZELK_STEP_TRACE)
#define ZELK_STEP_TRACE 1
#endif

namespace zelk {

// The steps, by the name of the routine each one runs.
#define ZELK_STEPS(X)                                                              \
    /* command walk */                                                             \
    X(subbasin) X(print_hyd) X(route) X(det_pond) X(wet_pond) X(sumhyd)            \
    X(routres) X(transfer) X(addh) X(rechour) X(recmon) X(recyear) X(save)         \
    X(recday) X(reccnst) X(structure) X(quib_day) X(saveconc) X(routeunit)         \
    X(routels)                                                                     \
    /* subbasin day */                                                             \
    X(sub_subbasin) X(sumv) X(virtual_) X(hruday) X(impndday)                      \
    X(distributed_bmps) X(subday)                                                  \
    /* HRU day */                                                                  \
    X(varinit) X(water_hru) X(schedule_ops) X(albedo) X(solt) X(surface)           \
    X(operatn) X(autoirr) X(percmain) X(etpot) X(etact) X(wattable)                \
    X(confert) X(conapply) X(graze) X(plantmod) X(dormant) X(nminrl) X(carbon)     \
    X(carbon_kadu2) X(nitvol) X(pminrl) X(pminrl2) X(biozone) X(gwmod)             \
    X(gwmod_deep) X(washp) X(decay) X(pestlch) X(enrsb) X(pesty) X(orgn)           \
    X(orgnczelk) X(orgnczelk2) X(psed) X(nrain) X(nlch) X(solp) X(subwq)           \
    X(bacteria) X(urban) X(urbanhr) X(latsed) X(gwnutr) X(gw_no3) X(surfstor)      \
    X(substor) X(filter) X(buffer) X(filtw) X(grass_wway) X(bmpfixed) X(wetlan)    \
    X(hrupond) X(hrupondhr) X(pothole) X(urb_bmp) X(watuse) X(watbal)              \
    /* reach day */                                                                \
    X(rchinit) X(rtday) X(rtmusk) X(rtdt) X(rthmusk) X(rtsed) X(rtsed_bagnold)     \
    X(rtsed_kodatie) X(rtsed_molinas_wu) X(rtsed_yangsand) X(rthsed) X(noqual)     \
    X(watqual) X(watqual2) X(hhnoqual) X(hhwatqual) X(rtpest) X(rthpest)           \
    X(rtbact) X(irr_rch) X(rchuse) X(rtout)                                        \
    /* reservoir day */                                                            \
    X(irr_res) X(res) X(reshr) X(resnut) X(lakeq)

enum class Step : int {
    none = 0,
#define ZELK_STEP_ENUM(name) name,
    ZELK_STEPS(ZELK_STEP_ENUM)
#undef ZELK_STEP_ENUM
};

// The routine's name of a step (for messages of the tests).
inline const char* step_name(Step s) {
    static constexpr const char* names[] = {
        "none",
#define ZELK_STEP_NAME(name) #name,
        ZELK_STEPS(ZELK_STEP_NAME)
#undef ZELK_STEP_NAME
    };
    const int k = static_cast<int>(s);
    return k >= 0 && k < static_cast<int>(sizeof names / sizeof names[0]) ? names[k] : "?";
}

inline void mark_step(Parm& p, Step s) {
#ifdef ZELK_STEP_TRACE
    StepTrace& t = p.step_trace;
    if (t.on != 0) {
        if (t.count < StepTrace::capacity) t.id[t.count] = static_cast<int>(s);
        ++t.count;
        if (t.stand_in != nullptr) t.stand_in(p, static_cast<int>(s));
    }
#else
    (void)p;
    (void)s;
#endif
}

}  // namespace zelk
