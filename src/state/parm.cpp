// The record's constructor and destructor touch every member; they are
// compiled here once instead of in every file that makes a record.
#include "state/parm.h"

namespace zelk {

// The working values of the HRU day under way are kept per thread (the
// subbasin commands of a day can run on several threads); a new record
// starts this thread's set from zero, as it starts every other value.
Parm::Parm() { reset_thread_scalars(); }

Parm::ThreadArrays Parm::thread_arrays() {
    return {{&lat_pst, &pstsol, &precipdt, &hhqday, &ubnrunoff, &ubntss, &rtfr, &ri_totpvol, &irmmdt}, {&ri_pmpvol}};
}

void Parm::copy_thread_arrays(const ThreadArrays& from) {
    const ThreadArrays to = thread_arrays();
    for (int n = 0; n < 9; ++n)
        if (to.a1[n] != from.a1[n]) *to.a1[n] = *from.a1[n];
    for (int n = 0; n < 1; ++n)
        if (to.a2[n] != from.a2[n]) *to.a2[n] = *from.a2[n];
}

void Parm::reset_thread_scalars() {
    al5 = 0;
    albday = 0;
    bactlchlp = 0;
    bactlchp = 0;
    bactrolp = 0;
    bactrop = 0;
    bactsedlp = 0;
    bactsedp = 0;
    bsprev = 0;
    bssprev = 0;
    canev = 0;
    crk = 0;
    enratio = 0;
    ep_max = 0;
    es_day = 0;
    etday = 0;
    gwseep = 0;
    hmntl = 0;
    hmptl = 0;
    inflpcp = 0;
    latlyr = 0;
    lyrtile = 0;
    no3pcp = 0;
    peakr = 0;
    pet_day = 0;
    precipday = 0;
    qday = 0;
    qdfr = 0;
    qtile = 0;
    revapday = 0;
    rmn2tl = 0;
    rmp1tl = 0;
    rmptl = 0;
    roctl = 0;
    rwntl = 0;
    sedprev = 0;
    sepday = 0;
    snoev = 0;
    snofall = 0;
    snomlt = 0;
    sw_excess = 0;
    tloss = 0;
    usle = 0;
    usle_ei = 0;
    voltot = 0;
    vpd = 0;
    wdntl = 0;
    auton = 0;
    autop = 0;
    bioday = 0;
    cfertn = 0;
    cfertp = 0;
    ep_day = 0;
    fertn = 0;
    fertp = 0;
    fixn = 0;
    grazn = 0;
    grazp = 0;
    pndclain = 0;
    pndclao = 0;
    pndev = 0;
    pndflwi = 0;
    pndflwo = 0;
    pndlagin = 0;
    pndlago = 0;
    pndpcp = 0;
    pndsagin = 0;
    pndsago = 0;
    pndsanin = 0;
    pndsano = 0;
    pndsedc = 0;
    pndsedin = 0;
    pndsedo = 0;
    pndsep = 0;
    pndsilin = 0;
    pndsilo = 0;
    potclao = 0;
    potevmm = 0;
    potflwo = 0;
    potlago = 0;
    potpcpmm = 0;
    potsago = 0;
    potsano = 0;
    potsedo = 0;
    potsepmm = 0;
    potsilo = 0;
    sol_rd = 0;
    soxy = 0;
    twlpnd = 0;
    twlwet = 0;
    uno3d = 0;
    wetev = 0;
    wetflwi = 0;
    wetflwo = 0;
    wetpcp = 0;
    wetsedc = 0;
    wetsedi = 0;
    wetsedo = 0;
    wetsep = 0;
    deepstp = 0;
    shallstp = 0;
    snoprev = 0;
    swprev = 0;
    sepcrk = 0;
    sepcrktot = 0;
    wt_shall = 0;
    pndloss = 0;
    lpndloss = 0;
    wetloss = 0;
    lwetloss = 0;
    bio_init = 0;
    lai_init = 0;
    cnop = 0;
    frt_kg = 0;
    frt_surface = 0;
    ifrttyp = 0;
    fertno3 = 0;
    fertnh3 = 0;
    fertorgn = 0;
    fertorgp = 0;
    fertsolp = 0;
    harveff = 0;
    hi_bms = 0;
    hi_ovr = 0;
    hi_rsd = 0;
    frac_harvk = 0;
    idtill = 0;
    ipest = 0;
    pst_kg = 0;
    pst_dep = 0;
    burn_frlb = 0;
    yieldbms = 0;
    yieldgrn = 0;
    yieldn = 0;
    yieldp = 0;
    yieldrsd = 0;
    yieldtbr = 0;
    sq_rto = 0;
    rcharea = 0;
    rchdep = 0;
    sdti = 0;
    iops = 0;
    isub = 0;
    ihru = 0;
    iihru = 0;
    icode = 0;
    ihout = 0;
    inum1 = 0;
    inum2 = 0;
    inum3 = 0;
    inum4 = 0;
    inum5 = 0;
    inum6 = 0;
    inum7 = 0;
    inum8 = 0;
    rnum1 = 0;
    idum = 0;
    abstinit = 0;
    yield = 0;
}
Parm::~Parm() = default;

}  // namespace zelk
