// Headings of the result table files.
//
// headout runs once per run, after the input echo and the opening of the
// weather files and before the first scenario pass: it fills the title
// tables (header), checks the master file's selections against them and
// writes, to each table file the run writes, the title block and the
// column line the rows will stand under. Later passes append their rows
// under the same headings.
//
// Reads: prog, title, values, the title tables and the selection lists
// (ipdvas/itots, ipdvab/itotb, ipdvar/itotr), icalen, iprint, isproj, iwtr,
// iprp, npmx, npno, pname. Writes: the title and column-position tables
// (through header) and units 28, 21, 31, 7, 20, 8, 22, 29, 30, 77778, 77779.
#include "output/headout.h"

#include <vector>

#include "output/header.h"
#include "state/parm.h"
#include "support/format_write.h"
#include "support/layout.h"
#include "support/units.h"

namespace zelk {
namespace {

// The layouts of the headings, compiled once on first use.
struct HeadingLayouts {
    Layout title_line = compile_layout("('1',/,T5,A80,T105,2(I2,'/'),I4,5X,2(I2,':'),I2)");
    Layout title_words = compile_layout("(/,1(T5,20A4))");

    Layout hru = compile_layout("(/,/,'LULC  HRU       GIS  SUB  MGT  MON','   AREAkm2',78(A10))");
    Layout hru_calendar =
        compile_layout("(/,/,'LULC  HRU       GIS  SUB  MGT MO DA   YR','   AREAkm2',78(A10))");
    Layout sub = compile_layout("(/,/,6X,' SUB      GIS  MON   AREAkm2',22(A10))");
    Layout sub_calendar = compile_layout("(/,/,6X,' SUB      GIS  MO DA  YR   AREAkm2',22(A10))");
    Layout rch = compile_layout("(/,/,7X,'RCH      GIS   MON     AREAkm2',56A12)");
    Layout rch_calendar = compile_layout("(/,/,7X,'RCH      GIS  MO DA   YR     AREAkm2',56A12)");
    Layout rch_subdaily = compile_layout("(/,/,7X,'RCH      GIS   DAY   DET     AREAkm2',45A12)");
    Layout rsv = compile_layout("(/,/,6X,'     RES  MON',41A12)");

    Layout pst_title = compile_layout("('Pesticide loadings to main channel by HRU',/)");
    Layout pst_numbers = compile_layout("('Pesticide #',250(18X,I3,1X))");
    Layout pst_names = compile_layout("('Pesticide name:      ',250(A16,1X))");
    Layout pst_columns = compile_layout("(4X,'GISnum YEAR MON',7X,125(A26,8X))");

    Layout a21 = compile_layout("(A21)");
    Layout a170 = compile_layout("(A170)");
    Layout practice_columns = compile_layout("(5A6,30A12)");
};

const HeadingLayouts& layouts() {
    static const HeadingLayouts l;
    return l;
}

Unit& table_file(Parm& p, int unit) { return p.units.unit(UnitRole::output, unit); }

// The title block and, when the file has one, its column line with the
// titles given.
void write_titled(Parm& p, int unit, const Layout* columns, const OutItem* titles, int n) {
    Unit& u = table_file(p, unit);
    write_title_block(p, u);
    if (columns) u.write_items(*columns, titles, n);
}

// Column line of "output.hru" and "output.sub" by icalen: day column,
// calendar columns, or none.
const Layout* by_calendar(int icalen, const Layout& plain, const Layout& calendar) {
    if (icalen == 0) return &plain;
    if (icalen == 1) return &calendar;
    return nullptr;
}

void write_pesticide_heading(Parm& p) {
    const HeadingLayouts& l = layouts();
    Unit& u = table_file(p, 30);
    write_title_block(p, u);
    u.write_fmt(l.pst_title);

    // Each pesticide in use heads two columns, soluble and sorbed.
    const int n = p.npmx > 0 ? p.npmx : 0;
    std::vector<OutItem> items(static_cast<std::size_t>(2 * n));
    for (int j = 1; j <= n; ++j) {
        items[static_cast<std::size_t>(2 * j - 2)] = out(p.npno(j));
        items[static_cast<std::size_t>(2 * j - 1)] = out(p.npno(j));
    }
    u.write_items(l.pst_numbers, items.data(), 2 * n);
    for (int j = 1; j <= n; ++j) {
        const Text<17>& name = p.pname(p.npno(j));
        items[static_cast<std::size_t>(2 * j - 2)] = out(name);
        items[static_cast<std::size_t>(2 * j - 1)] = out(name);
    }
    u.write_items(l.pst_names, items.data(), 2 * n);
    for (int j = 1; j <= n; ++j) items[static_cast<std::size_t>(j - 1)] = out("SOLUBLE mg       SORBED mg");
    u.write_items(l.pst_columns, items.data(), n);
}

void write_practice_headings(Parm& p) {
    const HeadingLayouts& l = layouts();
    Unit& sedfil = table_file(p, 77778);
    sedfil.write_fmt(l.a21, "SED-FIL Basins output");
    sedfil.write_fmt(l.a170,
                     "------------------------------   ---------------------- Sedimentation Pond "
                     "--------------------------   ---------------------------- Sand Filter "
                     "------------------------------");
    sedfil.write_fmt(l.practice_columns, "year", "day", "time", "sub", "SFnum", "inflw(m3)",
                     "outflw(m3)", "bypass(m3)", "sedin(kg)", "sedout(kg)", "sbypass(kg)",
                     "inflw(m3)", "outflw(m3)", "bypass(m3)", "sedin(kg)", "sedout(kg)",
                     "sbypass(kg)");
    Unit& ri = table_file(p, 77779);
    ri.write_fmt(l.a21, "Retention-Irrigation output");
    ri.write_fmt(l.practice_columns, "year", "day", "time", "sub", "RInum", "inflw(m3)",
                 "qbypass(m3)", "pmpflw(m3)", "sedin(kg)", "sbypass(kg)", "pmpsed(kg)");
}

}  // namespace

void write_title_block(const Parm& p, Unit& u) {
    const HeadingLayouts& l = layouts();
    u.write_fmt(l.title_line, p.prog, p.values(2), p.values(3), p.values(1), p.values(5),
                p.values(6), p.values(7));
    write_run_title(p, u);
}

void write_run_title(const Parm& p, Unit& u) {
    const OutItem words = out_run(p.title.data(), p.title.count);
    u.write_items(layouts().title_words, &words, 1);
}

void headout(Parm& p) {
    header(p);
    check_selections(p);
    const HeadingLayouts& l = layouts();

    OutItem titles[kHruTitles];
    int n = selected_titles(p, TitleTable::hru, titles);
    write_titled(p, 28, by_calendar(p.icalen, l.hru, l.hru_calendar), titles, n);
    if (p.isproj == 1) write_titled(p, 21, &l.hru, titles, n);

    n = selected_titles(p, TitleTable::subbasin, titles);
    write_titled(p, 31, by_calendar(p.icalen, l.sub, l.sub_calendar), titles, n);

    n = selected_titles(p, TitleTable::reach, titles);
    const Layout* rch = p.iprint == 3 ? &l.rch_subdaily : by_calendar(p.icalen, l.rch, l.rch_calendar);
    write_titled(p, 7, rch, titles, n);
    if (p.isproj == 1) write_titled(p, 20, &l.rch, titles, n);

    const OutItem reservoir = out_run(p.hedrsv.data(), kReservoirTitles);
    // A12 of each 13-character element: the 12-character title.
    write_titled(p, 8, &l.rsv, &reservoir, 1);
    if (p.isproj == 1) write_titled(p, 22, &l.rsv, &reservoir, 1);

    if (p.iwtr == 1) {
        const OutItem impound = out_run(p.hedwtr.data(), kImpoundTitles);
        write_titled(p, 29, &l.hru, &impound, 1);
    }
    if (p.iprp != 0) write_pesticide_heading(p);
    write_practice_headings(p);
}

}  // namespace zelk
