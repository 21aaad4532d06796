// Transfer and structure commands: water and loads moved or changed between
// locations without routing.
#pragma once

namespace zelk {

struct Parm;

// Transfer inum5 (command code 4), active in the months mo_transb ..
// mo_transe(inum5) (a window over the year end when the first month is not
// before the last; equal months: every month). From reservoir inum1 (ihout
// 2) or reach inum1 (any other ihout) to reach or reservoir inum3, by rule
// inum4: 1 the share rnum1 of the available water, 2 all above rnum1 m3,
// 3 at most rnum1 m3. The available water is the reservoir's storage, or
// the reach's outflow of the day (rchdy slot 2 times a day).
//
// A reservoir gives up stored water only: res_vol loses the amount and the
// destination gets that water without loads. A reach gives up a share of
// its output location ih_tran(inum5) (water, and every load by the same
// share) and its published outflows (rchdy) are cut to the share kept, the
// month's sums (rchmono) losing what was moved. The destination's waiting
// amounts vartran(:, inum3) are added to (two transfers to one destination
// on a day both arrive) and taken up at the destination's next reach or
// reservoir day. In sub-daily runs the steps of ih_tran(inum5) and the
// reach's step rows (rchhr flow and sediment out) keep the same share.
void transfer(Parm& p);

// What waits in vartran(2 .. mvaro, n) for reach or reservoir n, added to
// its inflow location `in`: to the day and, in sub-daily runs, spread evenly
// over the steps (the bacteria, concentrations, added to each step as to the
// day); vartran(:, n) is then 0 (its slot 1 is left as it is).
void deliver_transfers(Parm& p, int n, int in);

// Structure (command code 12): location inum1 copied into location ihout,
// its dissolved oxygen re-aerated towards saturation at the water's
// temperature: the deficit divided by the aeration coefficient rnum1 (at
// least 1). A day with 0.001 m3 of water or less has no oxygen; in
// sub-daily runs every step is copied and a step with more than 1e-4 m3 is
// re-aerated the same way.
void structure(Parm& p);

}  // namespace zelk
