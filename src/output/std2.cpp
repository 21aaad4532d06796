// Input summary tables of the input echo "input.std" and the initial
// channel dimensions of "chan.deg".
//
// Runs once per run, after std1. Seven tables, in this order: subbasins,
// HRU table 1 (slope, overland flow, curve number, time of concentration),
// the HRU curve-number table (land cover, soil, curve numbers, profile
// water), HRU table 2 (soil, albedo, USLE factors, profile water), HRU
// table 3 (urban, drains, pothole, pesticide, mixing, septic marks), HRU
// table 4 (groundwater) and the tributary and main channel table. Every HRU
// row starts with the HRU's subbasin, its number and its area (ha).
//
// Reads the subbasin, HRU, soil, groundwater and channel parameters as the
// readers and initialisers left them. Writes units 24 and 16.
#include "output/std_pages.h"
#include "state/parm.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

struct TableLayouts {
    Layout sub_head = compile_layout(
        "(/,T10,'Subbasin Input Summary:',/,T10,"
        "' Sub Latitude  Elev(m) #HRUs Ponds Elevbnds Wetlnd')");
    Layout sub_row = compile_layout("(T10,I4,2F9.2,I6,3X,A1,6X,A1,7X,A1,2X)");

    Layout hru1_head = compile_layout(
        "(/,T10,'HRU Input Summary Table 1:',/,T10,"
        "' Sub   HRU   Area(ha) Slope SlpLgth(m) Ovrlnd_N CondII_CN',' TimeConc(hr) ESCO EPCO')");
    Layout hru1_row = compile_layout("(T10,I4,1X,I6,F11.2,F6.3,F11.2,F9.3,F10.2,F13.3,2F5.2)");

    Layout cn_head = compile_layout(
        "(/,T10,'HRU CN Input Summary Table:',/,T10,"
        "' Sub   HRU   Area(ha)  LULC      Soil    CN1    CN2    ',"
        "'CN3  Wilting Point (mm H2O)  Field Capacity (mm H2O)','  Saturation (mm H2O)')");
    Layout cn_bare_row = compile_layout(
        "(T10,I4,1X,I6,F11.2,2X,'BARR',2X,A8,3F7.1,18X,F6.1,19X,F6.1,15X,F6.1)");
    Layout cn_row =
        compile_layout("(T10,I4,1X,I6,F11.2,2X,A4,2X,A8,3F7.1,18X,F6.1,19X,F6.1,15X,F6.1)");

    Layout hru2_head = compile_layout(
        "(/,T10,'HRU Input Summary Table 2:',/,T10,"
        "' Sub   HRU   Area(ha)         SoilName Hydgrp MaxRtDpth',"
        "'(mm) Albedo USLE_K USLE_P USLE_LS ProfileAWC(mm) IniSoil','H2O(mm)')");
    Layout hru2_row =
        compile_layout("(T10,I4,1X,I6,F11.2,1X,A16,3X,A1,3X,F14.2,3F7.2,F8.2,F11.3,F15.3)");

    Layout hru3_head = compile_layout(
        "(/,T10,'HRU Input Summary Table 3:',/,T10,"
        "' Sub   HRU   Area(ha) Urban Irrig DrainTiles Pothole',' Pstcide Biomix Septic')");
    Layout hru3_row =
        compile_layout("(T10,I4,1X,I6,F11.2,3X,A1,5X,A1,8X,A1,8X,A1,6X,A1,5X,F6.2,1X,A1)");

    Layout hru4_head = compile_layout(
        "(/,T10,'HRU Input Summary Table 4 (Groundwater):',/,T10,"
        "' Sub   HRU   Area(ha) GWdelay(days), GWalpha(days)',"
        "' GWQmin(mm) GWrevap Revapmin(mm) Deepfr NO3(ppm)',' SolP(ppm)')");
    Layout hru4_row =
        compile_layout("(T10,I4,1X,I6,F11.2,2F14.3,F11.3,F8.3,F13.3,F7.3,F9.3,F10.3)");

    Layout channel_title = compile_layout("(/,T10,'Tributary/Main Channel Characteristics')");
    Layout muskingum_head = compile_layout(
        "(T10,'     |--------------Tributary--------------------|',"
        "'---------------------Main---------------------------','----------|',/,T10,"
        "' Sub  Length(km) Slope Width(m) Cond(mm/hr)     N',1X,"
        "'Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N','      MSK_K')");
    Layout muskingum_row = compile_layout(
        "(T10,I6,2X,F10.2,F6.3,F9.2,F12.4,1X,F5.3,1X,F10.2,F6.3,2F9.2,F12.4,1X,F5.3,1X,F8.2)");
    Layout channel_head = compile_layout(
        "(T10,'     |--------------Tributary--------------------|',"
        "'---------------------Main---------------------------|',/,T10,"
        "' Sub  Length(km) Slope Width(m) Cond(mm/hr)     N',1X,"
        "'Length(km) Slope Width(m) Depth(m) Cond(mm/hr)     N')");
    Layout channel_row = compile_layout(
        "(T10,I4,2X,F10.2,F6.3,F9.2,F12.4,1X,F5.3,1X,F10.2,F6.3,2F9.2,F12.4,1X,F5.3)");

    Layout chan_deg_row = compile_layout("(I4,3F12.4)");
};

const TableLayouts& layouts() {
    static const TableLayouts l;
    return l;
}

const char* mark(bool on) { return on ? "x" : " "; }

// First HRU of subbasin i, or 0 when the subbasin has none.
int first_hru(const Parm& p, int i) {
    const int j = p.hru1(i);
    return p.hrutot(i) >= 1 && j >= 1 && j <= p.mhru ? j : 0;
}

void subbasin_table(Parm& p, Unit& u) {
    const TableLayouts& l = layouts();
    u.write_fmt(l.sub_head);
    for (int i = 1; i <= p.subtot; ++i) {
        const int j = first_hru(p, i);
        u.write_fmt(l.sub_row, i, p.sub_lat(i), p.sub_elev(i), p.hrutot(i),
                    mark(j > 0 && p.pnd_fr(j) > 0.0f), mark(p.elevb_fr(1, i) > 0.0f),
                    mark(j > 0 && p.wet_fr(j) > 0.0f));
    }
}

void hru_tables(Parm& p, Unit& u) {
    const TableLayouts& l = layouts();
    u.write_fmt(l.hru1_head);
    for (int i = 1; i <= p.nhru; ++i)
        u.write_fmt(l.hru1_row, p.hru_sub(i), i, p.hru_ha(i), p.hru_slp(i), p.slsubbsn(i),
                    p.ov_n(i), p.cn2(i), p.tconc(i), p.esco(i), p.epco(i));

    u.write_fmt(l.cn_head);
    for (int i = 1; i <= p.nhru; ++i) {
        if (p.idplt(i) < 1)
            u.write_fmt(l.cn_bare_row, p.hru_sub(i), i, p.hru_ha(i), p.snam(i), p.cn1(i),
                        p.cn2(i), p.cn3(i), p.sol_sumwp(i), p.sol_sumfc(i), p.sol_sumul(i));
        else
            u.write_fmt(l.cn_row, p.hru_sub(i), i, p.hru_ha(i), p.cpnm(p.idplt(i)), p.snam(i),
                        p.cn1(i), p.cn2(i), p.cn3(i), p.sol_sumwp(i), p.sol_sumfc(i),
                        p.sol_sumul(i));
    }

    u.write_fmt(l.hru2_head);
    for (int i = 1; i <= p.nhru; ++i)
        u.write_fmt(l.hru2_row, p.hru_sub(i), i, p.hru_ha(i), p.snam(i), p.hydgrp(i),
                    p.sol_zmx(i), p.sol_alb(i), p.usle_k(i), p.usle_p(i), p.usle_ls(i),
                    p.sol_sumfc(i), p.sol_sw(i));

    u.write_fmt(l.hru3_head);
    for (int i = 1; i <= p.nhru; ++i)
        u.write_fmt(l.hru3_row, p.hru_sub(i), i, p.hru_ha(i), mark(p.iurban(i) > 0), p.kirr(i),
                    mark(p.ddrain(i) > 0.0f), mark(p.pot_fr(i) > 0.0f), mark(p.hrupest(i) > 0),
                    p.biomix(i), mark(p.isep_hru(i) == 1));

    u.write_fmt(l.hru4_head);
    for (int i = 1; i <= p.nhru; ++i)
        u.write_fmt(l.hru4_row, p.hru_sub(i), i, p.hru_ha(i), p.delay(i), p.alpha_bf(i),
                    p.gwqmn(i), p.gw_revap(i), p.revapmn(i), p.rchrg_dp(i), p.gwno3(i),
                    p.gwminp(i));
}

// Row i holds the tributary channel of subbasin i (its length is the first
// HRU's tributary length over that HRU's share of the subbasin) and the
// main channel of reach i.
void channel_table(Parm& p, Unit& u) {
    const TableLayouts& l = layouts();
    u.write_fmt(l.channel_title);
    const bool muskingum = p.irte == 1;
    u.write_fmt(muskingum ? l.muskingum_head : l.channel_head);
    for (int i = 1; i <= p.subtot; ++i) {
        const int j = first_hru(p, i);
        const float tributary = j > 0 && p.hru_fr(j) > 0.0f ? p.ch_l1(j) / p.hru_fr(j) : 0.0f;
        if (muskingum) {
            // Storage constant, h: the weighted travel times at bankfull and
            // at one tenth of bankfull depth.
            const float msk_k =
                i <= p.mch ? p.msk_co1 * p.phi(10, i) + p.msk_co2 * p.phi(13, i) : 0.0f;
            u.write_fmt(l.muskingum_row, i, tributary, p.ch_s(1, i), p.ch_w(1, i), p.ch_k(1, i),
                        p.ch_n(1, i), p.ch_l2(i), p.ch_s(2, i), p.ch_w(2, i), p.ch_d(i),
                        p.ch_k(2, i), p.ch_n(2, i), msk_k);
        } else {
            u.write_fmt(l.channel_row, i, tributary, p.ch_s(1, i), p.ch_w(1, i), p.ch_k(1, i),
                        p.ch_n(1, i), p.ch_l2(i), p.ch_s(2, i), p.ch_w(2, i), p.ch_d(i),
                        p.ch_k(2, i), p.ch_n(2, i));
        }
    }
}

}  // namespace

void std2(Parm& p) {
    Unit& echo = p.units.unit(UnitRole::output, 24);
    subbasin_table(p, echo);
    hru_tables(p, echo);
    channel_table(p, echo);

    Unit& deg = p.units.unit(UnitRole::output, 16);
    for (int i = 1; i <= p.nrch; ++i)
        deg.write_fmt(layouts().chan_deg_row, i, p.ch_d(i), p.ch_w(2, i), p.ch_s(2, i));
}

}  // namespace zelk
