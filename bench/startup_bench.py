#!/usr/bin/env python3
"""Start-up benchmark: the input stage of a large project against a plain read.

Builds the Release programs (unless --program is given), writes a synthetic
project with bench/make_project.py (1,000 subbasins of 10 HRUs by default,
with ICLB = 4 so that the run stops after the input stage: every input file
read, the derived parameters set, the input echo and every heading written),
then times

  - the plain read: `cat` of every input file of the project to /dev/null,
  - the start-up: zelk2012 run in the project folder,

each the best of --repeat runs on a warm file cache, and reports the ratio
and the peak memory of the start-up.

With --whole the project switches on every process a typical project uses
(make_project.py --whole).

Usage: startup_bench.py [--subbasins N] [--hrus M] [--years Y] [--repeat R]
                        [--whole] [--program PATH] [--work DIR] [--template DIR]
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..'))


def build_release():
    build = os.path.join(ROOT, 'build', 'release')
    subprocess.run(['cmake', '-S', ROOT, '-B', build, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release',
                    '-DZELK_TESTS=OFF'], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(['cmake', '--build', build, '-j', str(os.cpu_count() or 1)], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, 'apps', 'zelk2012')


def timed(argv, cwd, stdout=subprocess.DEVNULL):
    """Runs a program; returns (wall seconds, peak resident memory in bytes)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, cwd=cwd, stdout=stdout, stderr=subprocess.PIPE)
    err = proc.stderr.read().decode(errors='replace')
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f'{argv[0]} failed with status {code}: {err.strip()}')
    # ru_maxrss is in kilobytes on Linux.
    return wall, usage.ru_maxrss * 1024


def main():
    p = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    p.add_argument('--subbasins', type=int, default=1000)
    p.add_argument('--hrus', type=int, default=10)
    p.add_argument('--years', type=int, default=10)
    p.add_argument('--repeat', type=int, default=3)
    p.add_argument('--program', help='zelk2012 to time (default: build Release and use it)')
    p.add_argument('--work', default=os.path.join(ROOT, 'build', 'bench-startup'))
    p.add_argument('--template', help='project whose files the objects copy (default: the example)')
    p.add_argument('--whole', action='store_true', help='every process of a typical project switched on')
    args = p.parse_args()

    program = os.path.abspath(args.program) if args.program else build_release()
    project = os.path.join(os.path.abspath(args.work), 'project')
    subprocess.run([sys.executable, os.path.join(HERE, 'make_project.py'), project,
                    '--subbasins', str(args.subbasins), '--hrus', str(args.hrus),
                    '--years', str(args.years), '--iclb', '4']
                   + (['--template', args.template] if args.template else [])
                   + (['--whole'] if args.whole else []),
                   check=True, stdout=subprocess.DEVNULL)

    inputs = sorted(os.listdir(project))
    size = sum(os.path.getsize(os.path.join(project, f)) for f in inputs)
    listing = os.path.join(os.path.abspath(args.work), 'inputs.txt')
    with open(listing, 'w') as f:
        f.write('\0'.join(inputs))
    cat = ['sh', '-c', f"xargs -0 cat < '{listing}' > /dev/null"]

    timed(cat, project)  # warm the file cache
    read_s = min(timed(cat, project)[0] for _ in range(args.repeat))
    runs = [timed([program], project) for _ in range(args.repeat)]
    start_s = min(r[0] for r in runs)
    peak = max(r[1] for r in runs)
    if not os.path.exists(os.path.join(project, 'fin.fin')):
        sys.exit('the start-up did not end normally (no fin.fin)')

    hrus = args.subbasins * args.hrus
    print(f'project:       {args.subbasins} subbasins x {args.hrus} HRUs = {hrus} HRUs, '
          f'{len(inputs)} input files, {size / 1e6:.1f} MB')
    print(f'plain read:    {read_s:.3f} s  (cat of every input file, best of {args.repeat})')
    print(f'start-up:      {start_s:.3f} s  (ICLB = 4, best of {args.repeat})')
    print(f'ratio:         {start_s / read_s:.2f}  (target: below 3)')
    print(f'peak memory:   {peak / 2**20:.1f} MiB')
    print(f'HRUs per s:    {hrus / start_s:.0f}')


if __name__ == '__main__':
    main()
