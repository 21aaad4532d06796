#!/usr/bin/env python3
"""Writes a synthetic zelk2012 project of any size from the example project.

Every object gets its own files, as in a real project: a subbasin file, a
weather-generator file, a pond file and a water-use file per subbasin; an
HRU, management, soil, soil chemistry and groundwater file per HRU; a reach
and a stream water-quality file per reach; a reservoir and a lake
water-quality file per reservoir. Their contents are the files of the
example project (examples/project), taken in turn: subbasin k copies the
example's subbasin ((k - 1) mod n) + 1, its HRUs copy that subbasin's HRUs
in turn and share the subbasin area equally, and reach k copies the reach
of the same example subbasin. The reaches form a branching tree: reach k
flows into reach k // 2, reach 1 is the outlet. Every `reservoir_every`-th
reach ends in a reservoir made from the example's reservoir.

With --whole every process a typical project uses is switched on besides
what the template's files switch on (the example: nutrients, in-stream
water quality, a pesticide, ponds, a wetland, irrigation, urban land): the
first carbon model, the subbasin water-quality terms, bacteria die-off and
growth in soil, on foliage, in streams and in water bodies, the reservoirs'
nutrient settling, and a pond and a wetland in every subbasin (the first
pond and the first wetland of the template's pond files).

Usage: make_project.py OUT_DIR [--subbasins N] [--hrus M] [--years Y]
                       [--iprint P] [--iclb C] [--reservoir-every R]
                       [--whole] [--template DIR]
"""

import argparse
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TEMPLATE = os.path.join(HERE, '..', 'examples', 'project')

# Files copied as they are.
DATABASES = ['plant.dat', 'till.dat', 'pest.dat', 'fert.dat', 'urban.dat', 'basins.bsn', 'basins.wwq']


def read_lines(path):
    with open(path) as f:
        return f.read().split('\n')[:-1]


def write_lines(path, lines):
    with open(path, 'w') as f:
        f.write('\n'.join(lines))
        f.write('\n')


class Template:
    """The example project's objects, found through its routing command file."""

    def __init__(self, folder):
        self.folder = folder
        self.subbasins = []   # subbasin file names in command order
        self.reaches = {}     # reach number -> (reach file, water-quality file)
        self.reservoir = None  # (reservoir file, lake water-quality file)
        fig = read_lines(os.path.join(folder, 'fig.fig'))
        k = 0
        while k < len(fig):
            line = fig[k]
            if line.startswith('*') or len(line) < 16:
                k += 1
                continue
            code = int(line[10:16])
            names = fig[k + 1] if k + 1 < len(fig) else ''
            first, second = names[10:23].strip(), names[23:36].strip()
            if code == 1:
                self.subbasins.append(first)
                k += 2
            elif code == 2:
                self.reaches[int(line[22:28])] = (first, second)
                k += 2
            elif code == 3:
                self.reservoir = (first, second)
                k += 2
            elif code in (4, 6, 7, 8, 9, 10, 11, 13, 14, 17):
                k += 2
            elif code == 0:
                break
            else:
                k += 1
        if not self.subbasins or not self.reaches:
            sys.exit(f'{folder}/fig.fig names no subbasin or no reach to copy')
        self.subs = [self._subbasin(name) for name in self.subbasins]

    def _subbasin(self, name):
        lines = read_lines(os.path.join(self.folder, name))
        hrutot = int(lines[52].split()[0])
        hrus = []
        for l in lines[61:61 + hrutot]:
            hrus.append([l[c:c + 13].strip() for c in range(0, 65, 13)])
        return {'name': name, 'lines': lines, 'hrus': hrus}

    def path(self, name):
        return os.path.join(self.folder, name)


def with_value(line, value):
    """Replaces the value in front of the '|' of a free-format line."""
    label = line[line.index('|'):] if '|' in line else ''
    return f'{value:>17}    {label}'.rstrip()


def with_name(line, name):
    """Replaces the 13-column file name at the start of a line."""
    return f'{name:<13s}{line[13:]}'.rstrip()


def copy_titled(src, dst, title):
    lines = read_lines(src)
    if lines:
        lines[0] = title
    write_lines(dst, lines)


# Basin-file values that --whole sets, by the label in front of their '|'
# text: the first carbon model, subbasin water quality, bacteria rates (1/day).
WHOLE_BASIN = {
    'CZELK': '1', 'ISUBWQ': '1',
    'WDPQ': '0.100', 'WDLPQ': '0.300', 'WDPS': '0.050', 'WDLPS': '0.150',
    'WGPQ': '0.010', 'WGLPQ': '0.020', 'WGPS': '0.005', 'WGLPS': '0.010',
    'WOF_P': '0.500', 'WOF_LP': '0.500', 'WDPF': '0.200', 'WDLPF': '0.400',
    'WDPRCH': '0.200', 'WDLPRCH': '0.400', 'WDPRES': '0.100', 'WDLPRES': '0.200',
}
POND_LINES = range(2, 27)      # PND_FR .. IPND2 of a pond file (0-based)
WETLAND_LINES = range(28, 47)  # WET_FR .. WET_ORGP


def label(line):
    """The name in front of a free-format line's '|' text ('' for none)."""
    if '|' not in line:
        return ''
    return re.split(r'[\s:]', line[line.index('|') + 1:].strip(), maxsplit=1)[0]


def set_labelled(lines, values, path):
    found = set()
    for k, line in enumerate(lines):
        name = label(line)
        if name in values:
            lines[k] = with_value(line, values[name])
            found.add(name)
    missing = sorted(set(values) - found)
    if missing:
        sys.exit(f'{path} has no line for {", ".join(missing)}')


class WholeModel:
    """The pond and the wetland that every subbasin gets with --whole."""

    def __init__(self, t):
        self.pond = self.wetland = None
        for sub in t.subs:
            lines = read_lines(t.path(f"{sub['name'][:5]}0000.pnd"))
            if self.pond is None and float(lines[POND_LINES[0]].split()[0]) > 0:
                self.pond = [lines[k] for k in POND_LINES]
            if self.wetland is None and float(lines[WETLAND_LINES[0]].split()[0]) > 0:
                self.wetland = [lines[k] for k in WETLAND_LINES]
        if self.pond is None or self.wetland is None:
            sys.exit(f'{t.folder}: no pond file with both a pond and a wetland to copy')

    def pond_file(self, lines):
        for k, line in zip(POND_LINES, self.pond):
            lines[k] = line
        for k, line in zip(WETLAND_LINES, self.wetland):
            lines[k] = line
        return lines


# Irrigation sources that name the template's own subbasin (its aquifers,
# source codes 3 and 4) or its own reach (code 1) name the copy's own: a
# copy of subbasin 3 draws from its own aquifer, not from subbasin 3's.
LOCAL_SOURCES = (1, 3, 4)


def local_sources(lines, tnum, k):
    out = lines[:]
    # Header defaults: IRRSC, then IRRNO.
    for n, line in enumerate(out[:-1]):
        if '| IRRSC' in line:
            code = int(line.split('|')[0])
            number = out[n + 1].split('|')[0]
            if code in LOCAL_SOURCES and int(number) == tnum:
                out[n + 1] = with_value(out[n + 1], str(k))
            break
    schedule = False
    for n, line in enumerate(out):
        if line.startswith('Operation Schedule'):
            schedule = True
            continue
        f = line.split()
        if not schedule or len(f) < 14 or f[3] not in ('2', '10'):
            continue
        if int(f[5]) in LOCAL_SOURCES and int(f[-1]) == tnum:
            field = re.search(r'\s+\d+\s*$', line).group().rstrip()
            out[n] = line[:len(line.rstrip()) - len(field)] + str(k).rjust(len(field))
    return out


def write_subbasin(t, out, k, tsub, nhru, whole=None):
    stem = f'{k:05d}'
    sub = tsub['lines'][:]
    sub[0] = f' .sub file Subbasin: {k}'
    sub[11] = with_name(sub[11], f'{stem}0000.wgn')
    sub[30] = with_name(sub[30], f'{stem}0000.pnd')
    sub[32] = with_name(sub[32], f'{stem}0000.wus')
    sub[52] = with_value(sub[52], str(nhru))
    tail = sub[61 + len(tsub['hrus']):]
    sub = sub[:61]
    share = 1.0 / nhru
    for j in range(1, nhru + 1):
        hru_t = tsub['hrus'][(j - 1) % len(tsub['hrus'])]
        b = f'{stem}{j:04d}'
        names = [f'{b}.hru', f'{b}.mgt', f'{b}.sol', f'{b}.chm', f'{b}.gw']
        sub.append(''.join(f'{n:<13s}' for n in names) + ' ' * 39 + f'{0:6d}')
        for src, dst, ext in zip(hru_t, names, ('hru', 'mgt', 'sol', 'chm', 'gw')):
            lines = read_lines(t.path(src))
            lines[0] = f' .{ext} file Subbasin:{k} HRU:{j}'
            if ext == 'mgt':
                lines = local_sources(lines, int(tsub['name'][:5]), k)
            if ext == 'hru':
                # The HRUs share the subbasin equally; the last one takes
                # what rounding leaves.
                fr = share if j < nhru else 1.0 - share * (nhru - 1)
                lines[1] = with_value(lines[1], f'{fr:.7f}')
            write_lines(os.path.join(out, dst), lines)
    sub += tail
    write_lines(os.path.join(out, f'{stem}0000.sub'), sub)
    tstem = tsub['name'][:5]
    for ext in ('wgn', 'pnd', 'wus'):
        copy_titled(t.path(f'{tstem}0000.{ext}'), os.path.join(out, f'{stem}0000.{ext}'),
                    f' .{ext} file Subbasin: {k}')
    if whole is not None:
        path = os.path.join(out, f'{stem}0000.pnd')
        write_lines(path, whole.pond_file(read_lines(path)))


def command(name, code, ihout, n1=0, n2=0, n3=0, n4=None):
    s = f'{name:<10s}{code:6d}{ihout:6d}{n1:6d}{n2:6d}{n3:6d}'
    if n4 is not None:
        s += ' ' * 6 + f'{n4:9d}'
    return s


def names_line(a, b=''):
    return ' ' * 10 + f'{a:<13s}{b}'


def make(args):
    t = Template(os.path.abspath(args.template))
    out = os.path.abspath(args.out)
    if os.path.exists(out):
        shutil.rmtree(out)
    os.makedirs(out)
    for name in DATABASES:
        shutil.copy(t.path(name), os.path.join(out, name))
    whole = WholeModel(t) if args.whole else None
    if whole is not None:
        path = os.path.join(out, 'basins.bsn')
        bsn = read_lines(path)
        set_labelled(bsn, WHOLE_BASIN, path)
        write_lines(path, bsn)

    n, m = args.subbasins, args.hrus
    fig = []
    for k in range(1, n + 1):
        tsub = t.subs[(k - 1) % len(t.subs)]
        write_subbasin(t, out, k, tsub, m, whole)
        fig += [command('subbasin', 1, k, k, 0, 0, k), names_line(f'{k:05d}0000.sub')]

    reach_numbers = sorted(t.reaches)
    loc = n
    routed = {}
    nres = 0
    for k in range(n, 0, -1):
        inflow = k
        for child in (2 * k, 2 * k + 1):
            if child <= n:
                loc += 1
                fig.append(command('add', 5, loc, inflow, routed[child]))
                inflow = loc
        rte, swq = t.reaches[reach_numbers[(k - 1) % len(reach_numbers)]]
        stem = f'{k:05d}0000'
        copy_titled(t.path(rte), os.path.join(out, f'{stem}.rte'), f' .rte file Subbasin: {k}')
        copy_titled(t.path(swq), os.path.join(out, f'{stem}.swq'), f' .swq file Subbasin: {k}')
        loc += 1
        fig += [command('route', 2, loc, k, inflow, k), names_line(f'{stem}.rte', f'{stem}.swq')]
        if t.reservoir and args.reservoir_every > 0 and k % args.reservoir_every == 0:
            nres += 1
            res = read_lines(t.path(t.reservoir[0]))
            res[0] = f' .res file Subbasin: {k}'
            res[1] = with_value(res[1], str(k))
            if whole is not None:
                set_labelled(res, {'IRES_NUT': '1'}, t.path(t.reservoir[0]))
            write_lines(os.path.join(out, f'{stem}.res'), res)
            copy_titled(t.path(t.reservoir[1]), os.path.join(out, f'{stem}.lwq'),
                        f' .lwq file Subbasin: {k}')
            loc += 1
            fig += [command('routres', 3, loc, nres, loc - 1), names_line(f'{stem}.res', f'{stem}.lwq')]
        routed[k] = loc
    fig.append(command('finish', 0, 0))
    write_lines(os.path.join(out, 'fig.fig'), fig)

    cio = read_lines(t.path('file.cio'))
    cio[2] = f'Synthetic project: {n} subbasins of {m} HRUs, {nres} reservoirs, {args.years} years'
    cio[6] = 'fig.fig'
    cio[7] = with_value(cio[7], str(args.years))
    cio[55] = with_value(cio[55], str(args.iclb))
    cio[58] = with_value(cio[58], str(args.iprint))
    skip = int(cio[59].split()[0])
    cio[59] = with_value(cio[59], str(max(0, min(skip, args.years - 1))))
    write_lines(os.path.join(out, 'file.cio'), cio)
    return out


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('out')
    p.add_argument('--subbasins', type=int, default=1000)
    p.add_argument('--hrus', type=int, default=10, help='HRUs per subbasin')
    p.add_argument('--years', type=int, default=10)
    p.add_argument('--iprint', type=int, default=0, help='print frequency of the tables')
    p.add_argument('--iclb', type=int, default=0, help='4 stops after the input stage')
    p.add_argument('--reservoir-every', type=int, default=100)
    p.add_argument('--whole', action='store_true', help='switch every process of a typical project on')
    p.add_argument('--template', default=DEFAULT_TEMPLATE)
    args = p.parse_args()
    if args.subbasins < 1 or args.hrus < 1 or args.years < 1:
        sys.exit('the counts must be at least 1')
    if args.subbasins > 99999 or args.hrus > 9999:
        sys.exit('at most 99999 subbasins of 9999 HRUs (file names of 13 characters)')
    print(make(args))


if __name__ == '__main__':
    main()
