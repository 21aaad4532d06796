#!/usr/bin/env python3
"""Simulation benchmark: microseconds per HRU-day of whole runs.

Builds the Release programs (unless --program is given), writes synthetic
projects with bench/make_project.py (subbasins of 10 HRUs; 1,000 and 10,000
HRUs by default, 10 years of generated weather), and for each size times

  - the start-up alone (the same project with ICLB = 4),
  - the whole run with monthly printing (IPRINT 0),

and reports the microseconds per HRU-day of the simulation (run less
start-up, over HRUs x simulated days), the peak memory and the growth of
the cost from the smallest to the largest size. With daily printing
(IPRINT 1: daily HRU, subbasin and reach rows) it times the run again and
sets the extra bytes of the daily tables per extra second of run time
against a raw write of the same number of bytes into the same folder; the
extra time is the median over pairs of a monthly and a daily run made in
turn (at least 3 pairs), since one slow spell of a shared machine is
larger than the difference.
Daily tables of 10,000 HRUs are about 2.5 GB a simulated year: the daily
case of each size runs --daily-years years (default: 10 for up to 1,000
HRUs, 1 above) beside a monthly run of the same length.

With --whole the projects switch on every process a typical project uses
(make_project.py --whole: the carbon model, subbasin water quality,
bacteria, reservoir nutrients, a pond and a wetland in every subbasin,
besides the example's nutrients, in-stream water quality, pesticide,
irrigation and urban land).

Targets: at most 1.5 us per HRU-day with monthly printing at 10,000 HRUs
(2 us with --whole); the cost at 10,000 HRUs within 1.3 times that at
1,000; daily tables written at 60 % or more of the raw write speed.

The subbasin commands of a day run on the program's threads (ZELK_THREADS,
else the processors the run may use, at most 8); --threads sets them.

Usage: simulate_bench.py [--sizes N,...] [--years Y] [--daily-sizes N,...]
                         [--daily-years Y] [--repeat R] [--whole]
                         [--threads T] [--program PATH] [--work DIR] [--keep]
"""

import argparse
import calendar
import os
import statistics
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_project import read_lines, with_value, write_lines  # noqa: E402
from startup_bench import ROOT, build_release, timed  # noqa: E402

HRUS_PER_SUBBASIN = 10
CIO_ICLB = 55    # line index of ICLB in file.cio
CIO_IYR = 8      # line index of IYR
OUTPUT_PREFIXES = ('output.', 'hyd.out')


def make(project, hrus, years, iprint, whole):
    if os.path.exists(project):
        shutil.rmtree(project)
    subprocess.run([sys.executable, os.path.join(HERE, 'make_project.py'), project,
                    '--subbasins', str(hrus // HRUS_PER_SUBBASIN), '--hrus', str(HRUS_PER_SUBBASIN),
                    '--years', str(years), '--iprint', str(iprint)] + (['--whole'] if whole else []),
                   check=True, stdout=subprocess.DEVNULL)


def set_iclb(project, value):
    path = os.path.join(project, 'file.cio')
    cio = read_lines(path)
    cio[CIO_ICLB] = with_value(cio[CIO_ICLB], str(value))
    write_lines(path, cio)


def simulated_days(project, years):
    first = int(read_lines(os.path.join(project, 'file.cio'))[CIO_IYR].split()[0])
    return sum(366 if calendar.isleap(y) else 365 for y in range(first, first + years))


def output_bytes(project):
    return sum(os.path.getsize(os.path.join(project, f)) for f in os.listdir(project)
               if f.startswith(OUTPUT_PREFIXES))


def clear_outputs(project):
    for f in os.listdir(project):
        if f.startswith(OUTPUT_PREFIXES):
            os.remove(os.path.join(project, f))


def best_run(program, project, repeat):
    """Best wall time and largest peak memory of `repeat` runs."""
    runs = []
    for _ in range(repeat):
        clear_outputs(project)
        runs.append(timed([program], project))
        if not os.path.exists(os.path.join(project, 'fin.fin')):
            sys.exit(f'the run in {project} did not end normally (no fin.fin)')
    return min(r[0] for r in runs), max(r[1] for r in runs)


def paired_extra(program, base_project, daily_project, repeat):
    """Median over `repeat` pairs of the daily run's extra wall time over the
    monthly run's, the two run in turn so that a drift of the machine's speed
    falls on both."""
    extra = []
    for _ in range(max(1, repeat)):
        times = []
        for project in (base_project, daily_project):
            clear_outputs(project)
            times.append(timed([program], project)[0])
        extra.append(times[1] - times[0])
    return statistics.median(extra)


def raw_write_speed(folder, nbytes):
    """Bytes per second of a plain write of nbytes in 1 MiB blocks."""
    block = b'x' * (1 << 20)
    path = os.path.join(folder, 'raw-write.bin')
    start = time.perf_counter()
    with open(path, 'wb', buffering=0) as f:
        left = nbytes
        while left > 0:
            n = min(left, len(block))
            f.write(block[:n])
            left -= n
    seconds = time.perf_counter() - start
    os.remove(path)
    return nbytes / seconds


def measure(program, work, hrus, years, iprint, repeat, keep, whole):
    kind = '-whole' if whole else ''
    project = os.path.join(work, f'project-{hrus}-{years}y-iprint{iprint}{kind}')
    make(project, hrus, years, iprint, whole)
    set_iclb(project, 4)
    start_s, _ = best_run(program, project, repeat)
    set_iclb(project, 0)
    run_s, peak = best_run(program, project, repeat)
    days = simulated_days(project, years)
    out = output_bytes(project)
    result = {
        'hrus': hrus, 'years': years, 'iprint': iprint, 'start_s': start_s, 'run_s': run_s,
        'peak': peak, 'bytes': out, 'us_per_hru_day': (run_s - start_s) / (hrus * days) * 1e6,
        'us_per_hru_day_total': run_s / (hrus * days) * 1e6, 'project': project,
    }
    if not keep:
        clear_outputs(project)
    return result


def report(r):
    print(f"  {r['hrus']:>6} HRUs {r['years']:>2} years IPRINT {r['iprint']}: "
          f"start-up {r['start_s']:.2f} s, run {r['run_s']:.2f} s, "
          f"{r['us_per_hru_day']:.2f} us per HRU-day ({r['us_per_hru_day_total']:.2f} with start-up), "
          f"peak {r['peak'] / 2**20:.0f} MiB, tables {r['bytes'] / 1e6:.1f} MB")


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--sizes', default='1000,10000', help='HRU counts of the monthly runs')
    p.add_argument('--years', type=int, default=10)
    p.add_argument('--daily-sizes', default='1000,10000', help='HRU counts of the daily runs')
    p.add_argument('--daily-years', type=int, help='years of the daily runs')
    p.add_argument('--repeat', type=int, default=1)
    p.add_argument('--whole', action='store_true', help='every process of a typical project switched on')
    p.add_argument('--program', help='zelk2012 to time (default: build Release and use it)')
    p.add_argument('--work', default=os.path.join(ROOT, 'build', 'bench-simulate'))
    p.add_argument('--keep', action='store_true', help='keep the projects and their tables')
    p.add_argument('--threads', type=int,
                   help="threads of the day's subbasin commands (ZELK_THREADS; default: the program's own choice)")
    args = p.parse_args()
    if args.threads is not None:
        os.environ['ZELK_THREADS'] = str(args.threads)

    program = os.path.abspath(args.program) if args.program else build_release()
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    sizes = [int(s) for s in args.sizes.split(',') if s]
    daily_sizes = [int(s) for s in args.daily_sizes.split(',') if s]

    threads = os.environ.get('ZELK_THREADS')
    print(f"Threads of the subbasin commands: {threads or 'the program default (processors, at most 8)'}; "
          f"{os.cpu_count()} processors")
    print('Monthly printing:' + (' (every process switched on)' if args.whole else ''))
    monthly = {}
    for n in sizes:
        monthly[n] = measure(program, work, n, args.years, 0, args.repeat, args.keep, args.whole)
        report(monthly[n])
    if len(sizes) >= 2:
        small, large = monthly[min(sizes)], monthly[max(sizes)]
        growth = large['us_per_hru_day'] / small['us_per_hru_day']
        print(f"  cost at {large['hrus']} HRUs / cost at {small['hrus']}: {growth:.2f} (target: at most 1.3)")
    if 10000 in monthly:
        target = 2.0 if args.whole else 1.5
        print(f"  at 10000 HRUs: {monthly[10000]['us_per_hru_day']:.2f} us per HRU-day (target: at most {target})")

    print('Daily printing:')
    for n in daily_sizes:
        years = args.daily_years or (args.years if n <= 1000 else 1)
        base = monthly.get(n) if years == args.years else None
        if base is None:
            base = measure(program, work, n, years, 0, args.repeat, args.keep, args.whole)
            report(base)
        daily = measure(program, work, n, years, 1, args.repeat, True, args.whole)
        report(daily)
        extra_bytes = daily['bytes'] - base['bytes']
        # Paired runs: one slow spell of the machine must not make or hide
        # the extra time of the daily tables.
        extra_s = paired_extra(program, base['project'], daily['project'], max(3, args.repeat))
        raw = statistics.median(raw_write_speed(daily['project'], extra_bytes) for _ in range(3))
        if not args.keep:
            clear_outputs(daily['project'])
            clear_outputs(base['project'])
        if extra_s <= 0:
            print(f'  {n} HRUs: the daily run took no longer than the monthly one')
            continue
        speed = extra_bytes / extra_s
        print(f'  {n} HRUs: {extra_bytes / 1e6:.0f} MB more in {extra_s:.2f} s more (median of paired runs): '
              f'{speed / 1e6:.0f} MB/s '
              f'against a raw write of {raw / 1e6:.0f} MB/s: {100 * speed / raw:.0f} % (target: 60 % or more)')


if __name__ == '__main__':
    main()
