// Flow cross-sections of a reach, shared by the routing methods.
//
// The main channel is a trapezoid of bottom width phi(6, j), side slope
// chside(j) and bankfull depth ch_d(j); above bankfull the floodplain is a
// trapezoid of side slope 4 whose bottom, 5 times the bankfull top width
// ch_w(2, j), lies at bankfull depth.
#pragma once

namespace zelk {

struct Parm;

// Seconds in a day.
inline constexpr float kSecondsPerDay = 86400.0f;

// Length of one floodplain bank per unit depth, sqrt(1 + 4^2), and of both.
inline constexpr float kFloodBank = 4.1231055f;
inline constexpr float kFloodBanks = 8.246211f;

// A flow section of the reach: area (m2), depth (m), wetted perimeter (m)
// and water-surface width (m).
struct FlowSection {
    float area = 0.0f;
    float depth = 0.0f;
    float perimeter = 0.0f;
    float top_width = 0.0f;
};

// True when reach j has a channel to carry flow: a hydraulic table with a
// bankfull area (a reach without bankfull depth or width has none), a
// positive roughness, slope and length. Water that reaches a reach without
// one stays in its storage.
bool has_section(const Parm& p, int j);

// Water-surface width at flow depth `depth`, m.
float top_width(const Parm& p, int j, float depth);

// Daily methods: the section of the flow rate `rate` (m3/s, above 0), the
// smallest depth on the 0.01 m grid whose Manning flow carries the rate; in
// the channel while the rate is within the bankfull capacity, else on the
// floodplain.
FlowSection depth_search(const Parm& p, int j, float rate);

// Sub-daily methods: the section of the mean flow area `area` (m2) in
// closed form.
FlowSection section_of_area(const Parm& p, int j, float area);

// Daily methods, a routing step with flow rate `rate` (m3/s, above 0): the
// section by depth_search, and the step's rchdep, rcharea, sdti, vel_chan(j)
// (rate over area) and rttime (h).
FlowSection daily_flow(Parm& p, int j, float rate);

// Sub-daily methods, step k holding `vol` m3 (at least 1e-14): the mean
// flow area over the reach length and its section, and the step's hharea,
// hdepth, rhy (0 for a wetted perimeter of 0.01 m or less) and hsdti.
FlowSection step_section(Parm& p, int j, int k, float vol);

// Sub-daily methods, the rest of step k after its release `out` (m3) of
// the `avail` m3 at hand: transmission loss and evaporation (each day's
// evaporation depth evrch * pet_day shared over nstep steps) taken from the
// release for the share f of the hour the water takes through the reach;
// hrttlc, hrtevp, hrtwtr and the end storage hhstor (a deficit comes out of
// the release); adds the losses to rttlc and rtevp.
void finish_step(Parm& p, int j, int k, const FlowSection& s, float avail, float out, float f);

// Transmission loss and evaporation of a daily routing step of `hours`
// hours over section s: each is taken first from the stored water `stor`
// (its share stor / (stor + out), at most all of it), the rest from the
// outflow `out` (at most all of it). Adds the losses taken to tl and ev
// (m3). Nothing is lost when nothing flows out.
void take_losses(const Parm& p, int j, float hours, const FlowSection& s, float& stor, float& out,
                 float& tl, float& ev);

// End of a daily routing day: storage below 10 m3 is released with the
// outflow and the reach is left empty (rtwtr, rchstor(j)).
void release_remnant(Parm& p, int j);

// Sub-daily methods, before the first step (a run without steps ends here
// with a message): the day sums rttime, rttlc and
// rtevp start at 0. A reach without a channel is done here: each step's
// inflow (times c = 1 - rnum1) stays in the reach, nothing flows, the step
// sections are 0, the Muskingum memory is cleared and the day results are
// set; then the result is false.
bool start_steps(Parm& p, int j, float c);

// Sub-daily methods, after the last step: rtwtr = the sum of hrtwtr;
// rcharea, rchdep and sdti = the means of hharea, hdepth and hsdti over all
// nstep steps.
void day_of_steps(Parm& p);

}  // namespace zelk
