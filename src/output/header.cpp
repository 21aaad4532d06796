// Column titles of the result tables.
//
// header fills, once at start-up, the title tables that head the columns of
// the HRU (heds), subbasin (hedb), reach (hedr), reservoir (hedrsv) and
// impoundment (hedwtr) tables, and the column-position tables icols, icolb,
// icolr and icolrsv. The number of a title is the number of the value it
// heads in a row and in the master file's selection lists. A title is 10
// characters (heds, hedb, hedwtr) or 12 characters (hedr, hedrsv), stored at
// the start of its 13-character element; the blanks of a title belong to
// it (HRU title 67 ends in one).
//
// check_selections refuses, before any heading or row is written, a
// selection list whose counted entries name a value the table does not have
// or hold a zero or negative entry (the reader counts the positive entries
// anywhere in the list, the writers take the first ones).
#include "output/header.h"

#include <string>

#include "state/parm.h"
#include "support/fatal.h"

namespace zelk {
namespace {

constexpr const char* kHruTitleText[kHruTitles] = {
    "  PRECIPmm", " SNOFALLmm", " SNOMELTmm", "     IRRmm", "     PETmm", "      ETmm",
    " SW_INITmm", "  SW_ENDmm", "    PERCmm", " GW_RCHGmm", " DA_RCHGmm", "   REVAPmm",
    "  SA_IRRmm", "  DA_IRRmm", "   SA_STmm", "   DA_STmm", "SURQ_GENmm", "SURQ_CNTmm",
    "   TLOSSmm", " LATQGENmm", "    GW_Qmm", "    WYLDmm", "   DAILYCN", " TMP_AVdgC",
    " TMP_MXdgC", " TMP_MNdgC", "SOL_TMPdgC", "SOLARMJ/m2", "  SYLDt/ha", "  USLEt/ha",
    "N_APPkg/ha", "P_APPkg/ha", "NAUTOkg/ha", "PAUTOkg/ha", " NGRZkg/ha", " PGRZkg/ha",
    "NCFRTkg/ha", "PCFRTkg/ha", "NRAINkg/ha", " NFIXkg/ha", " F-MNkg/ha", " A-MNkg/ha",
    " A-SNkg/ha", " F-MPkg/ha", "AO-LPkg/ha", " L-APkg/ha", " A-SPkg/ha", " DNITkg/ha",
    "  NUPkg/ha", "  PUPkg/ha", " ORGNkg/ha", " ORGPkg/ha", " SEDPkg/ha", "NSURQkg/ha",
    "NLATQkg/ha", " NO3Lkg/ha", "NO3GWkg/ha", " SOLPkg/ha", " P_GWkg/ha", "    W_STRS",
    "  TMP_STRS", "    N_STRS", "    P_STRS", "  BIOMt/ha", "       LAI", "   YLDt/ha",
    "  BACTPct ", "  BACTLPct", " WTAB CLIm", " WTAB SOLm", "     SNOmm", " CMUPkg/ha",
    "CMTOTkg/ha", "   QTILEmm", " TNO3kg/ha", " LNO3kg/ha", "  GW_Q_Dmm", " LATQCNTmm",
};

constexpr const char* kSubbasinTitleText[kSubbasinTitles] = {
    "  PRECIPmm", " SNOMELTmm", "     PETmm", "      ETmm", "      SWmm", "    PERCmm",
    "    SURQmm", "    GW_Qmm", "    WYLDmm", "  SYLDt/ha", " ORGNkg/ha", " ORGPkg/ha",
    "NSURQkg/ha", " SOLPkg/ha", " SEDPkg/ha", " LAT Q(mm)", "LATNO3kg/h", "GWNO3kg/ha",
    "CHOLAmic/L", "CBODU mg/L", " DOXQ mg/L", " TNO3kg/ha",
};

constexpr const char* kReachTitleText[kReachTitles] = {
    "  FLOW_INcms", " FLOW_OUTcms", "     EVAPcms", "    TLOSScms", "  SED_INtons",
    " SED_OUTtons", "SEDCONCmg/kg", "   ORGN_INkg", "  ORGN_OUTkg", "   ORGP_INkg",
    "  ORGP_OUTkg", "    NO3_INkg", "   NO3_OUTkg", "    NH4_INkg", "   NH4_OUTkg",
    "    NO2_INkg", "   NO2_OUTkg", "   MINP_INkg", "  MINP_OUTkg", "   CHLA_INkg",
    "  CHLA_OUTkg", "   CBOD_INkg", "  CBOD_OUTkg", "  DISOX_INkg", " DISOX_OUTkg",
    " SOLPST_INmg", "SOLPST_OUTmg", " SORPST_INmg", "SORPST_OUTmg", "  REACTPSTmg",
    "    VOLPSTmg", "  SETTLPSTmg", "RESUSP_PSTmg", "DIFFUSEPSTmg", "REACBEDPSTmg",
    "   BURYPSTmg", "   BED_PSTmg", " BACTP_OUTct", "BACTLP_OUTct", "  CMETAL#1kg",
    "  CMETAL#2kg", "  CMETAL#3kg", "     TOT Nkg", "     TOT Pkg", " NO3ConcMg/l",
    "    WTMPdegc",
};

constexpr const char* kReservoirTitleText[kReservoirTitles] = {
    "    VOLUMEm3", "  FLOW_INcms", " FLOW_OUTcms", "    PRECIPm3", "      EVAPm3",
    "   SEEPAGEm3", "  SED_INtons", " SED_OUTtons", " SED_CONCppm", "   ORGN_INkg",
    "  ORGN_OUTkg", " RES_ORGNppm", "   ORGP_INkg", "  ORGP_OUTkg", " RES_ORGPppm",
    "    NO3_INkg", "   NO3_OUTkg", "  RES_NO3ppm", "    NO2_INkg", "   NO2_OUTkg",
    "  RES_NO2ppm", "    NH3_INkg", "   NH3_OUTkg", "  RES_NH3ppm", "   MINP_INkg",
    "  MINP_OUTkg", " RES_MINPppm", "   CHLA_INkg", "  CHLA_OUTkg", "SECCHIDEPTHm",
    "   PEST_INmg", "  REACTPSTmg", "    VOLPSTmg", "  SETTLPSTmg", "RESUSP_PSTmg",
    "DIFFUSEPSTmg", "REACBEDPSTmg", "   BURYPSTmg", "  PEST_OUTmg", "PSTCNCWmg/m3",
    "PSTCNCBmg/m3",
};

// Pond 1-14, wetland 15-28, pothole 29-37, HRU 38-40.
constexpr const char* kImpoundTitleText[kImpoundTitles] = {
    "  PNDPCPmm", "  PND_INmm", "PSED_It/ha", "  PNDEVPmm", "  PNDSEPmm", " PND_OUTmm",
    "PSED_Ot/ha", " PNDVOLm^3", "PNDORGNppm", " PNDNO3ppm", "PNDORGPppm", "PNDMINPppm",
    "PNDCHLAppm", "  PNDSECIm", "  WETPCPmm", "  WET_INmm", "WSED_It/ha", "  WETEVPmm",
    "  WETSEPmm", " WET_OUTmm", "WSED_Ot/ha", " WETVOLm^3", "WETORGNppm", " WETNO3ppm",
    "WETORGPppm", "WETMINPppm", "WETCHLAppm", "  WETSECIm", "  POTPCPmm", "  POT_INmm",
    "OSED_It/ha", "  POTEVPmm", "  POTSEPmm", " POT_OUTmm", "OSED_Ot/ha", " POTVOLm^3",
    "  POT_SAha", "HRU_SURQmm", "PLANT_ETmm", " SOIL_ETmm",
};

// The title of a reach value that has none (values 47 to 62).
constexpr std::string_view kUntitled = "            ";

template <class Table, int N>
void fill_titles(Table& table, const char* const (&text)[N]) {
    for (int k = 1; k <= N; ++k) table(k) = text[k - 1];
}

// Entry k of a position table: first + step (k - 1).
void fill_positions(Array1<int>& table, int entries, int first, int step) {
    for (int k = 1; k <= entries && k <= table.size(); ++k) table(k) = first + step * (k - 1);
}

// One selection list of the master file.
struct Selection {
    const char* setting;  // the list as the master file's heading calls it
    int line;             // its line in the master file
    const Array1<int>& list;
    int count;
    int largest;          // highest value number the list may name
    const char* what;     // what the numbers name
};

void check_selection(const Selection& s) {
    if (s.list.size() < 1 || s.list(1) < 1) return;  // everything, in order
    const int n = s.count < s.list.size() ? s.count : static_cast<int>(s.list.size());
    for (int k = 1; k <= n; ++k) {
        const int v = s.list(k);
        if (v < 1)
            fatal("file.cio line " + std::to_string(s.line) + ": " + s.setting + ": entry " +
                  std::to_string(k) + " is " + std::to_string(v) +
                  " between positive entries; list the chosen numbers first, without gaps");
        if (v > s.largest)
            fatal("file.cio line " + std::to_string(s.line) + ": " + s.setting + ": entry " +
                  std::to_string(k) + " is " + std::to_string(v) + ", but the " + s.what +
                  " are numbered 1 to " + std::to_string(s.largest));
    }
}

}  // namespace

void header(Parm& p) {
    fill_titles(p.heds, kHruTitleText);
    fill_titles(p.hedb, kSubbasinTitleText);
    fill_titles(p.hedr, kReachTitleText);
    fill_titles(p.hedrsv, kReservoirTitleText);
    fill_titles(p.hedwtr, kImpoundTitleText);
    fill_positions(p.icols, kHruTitles, 43, 10);
    fill_positions(p.icolb, kSubbasinTitles, 35, 10);
    fill_positions(p.icolr, kReachValues, 38, 12);
    fill_positions(p.icolrsv, kReservoirTitles, 38, 12);
}

void check_selections(Parm& p) {
    check_selection({"Reach output variables", 65, p.ipdvar, p.itotr, kReachValues,
                     "reach output values"});
    check_selection({"Subbasin output variables", 67, p.ipdvab, p.itotb, kSubbasinTitles,
                     "subbasin output values"});
    check_selection({"HRU output variables", 69, p.ipdvas, p.itots, kHruTitles,
                     "HRU output values"});
    check_selection({"HRU data to be printed", 71, p.ipdhru, p.itoth, p.mhru,
                     "HRUs of the project"});
}

int selected_titles(const Parm& p, TitleTable table, OutItem* items) {
    const Array1<int>* list = nullptr;
    int count = 0;
    int titles = 0;
    int width = 10;
    switch (table) {
        case TitleTable::hru: list = &p.ipdvas; count = p.itots; titles = kHruTitles; break;
        case TitleTable::subbasin: list = &p.ipdvab; count = p.itotb; titles = kSubbasinTitles; break;
        case TitleTable::reach: list = &p.ipdvar; count = p.itotr; titles = kReachTitles; width = 12; break;
    }
    const bool chosen = list->size() >= 1 && (*list)(1) >= 1;
    const int n = chosen ? (count < titles ? count : titles) : titles;
    for (int m = 1; m <= n; ++m) {
        const int k = chosen ? (*list)(m) : m;
        const Text<13>* t = nullptr;
        if (k >= 1 && k <= titles) {
            switch (table) {
                case TitleTable::hru: t = &p.heds(k); break;
                case TitleTable::subbasin: t = &p.hedb(k); break;
                case TitleTable::reach: t = &p.hedr(k); break;
            }
        }
        items[m - 1] = t ? out(std::string_view(t->c, static_cast<std::size_t>(width)))
                         : out(kUntitled);
    }
    return n;
}

}  // namespace zelk
