#!/usr/bin/env bash
# A campaign of mutants of the example project: the mutation test of the
# suite (MutationRun) with another seed, count, copies and program build.
#
#   bash tests/mutation_campaign.sh [-s SEED] [-n COUNT] [-c COPIES] [-j JOBS] [-b checked|release] [-o FILE]
#
#   -s SEED   seed of the draw (default: the seconds of the clock)
#   -n COUNT  number of mutants (default 5000), spread evenly over the copies
#   -c COPIES the copies of the example the mutants are drawn from: daily,
#             hourly, carbon1, carbon2 or measured, several separated by
#             commas, or all (the default)
#   -j JOBS   runs at a time (default: the processors)
#   -b BUILD  the programs run: checked (build/checked, sanitizers and traps)
#             or release (build/release); default checked
#   -o FILE   the report: summary figures and every failing mutant (default
#             build/mutation-SEED-COUNT-BUILD-COPIES.txt)
#
# The test program is that of the checked build; both builds are made when
# missing (cmake, ninja and g++ as .ci/run installs them). Prints the
# summary figures; the exit status is 0 when no mutant failed.
set -euo pipefail
cd "$(dirname "$0")/.."

seed=$(date +%s)
count=5000
jobs=$(nproc)
build=checked
copies=all
report=""
while getopts "s:n:c:j:b:o:h" opt; do
  case $opt in
    s) seed=$OPTARG ;;
    n) count=$OPTARG ;;
    c) copies=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) build=$OPTARG ;;
    o) report=$OPTARG ;;
    *) sed -n '2,21p' "$0"; exit 2 ;;
  esac
done
case $build in
  checked | release) ;;
  *) echo "-b takes checked or release, not $build" >&2; exit 2 ;;
esac
for c in ${copies//,/ }; do
  case $c in
    daily | hourly | carbon1 | carbon2 | measured | all) ;;
    *) echo "-c takes daily, hourly, carbon1, carbon2, measured (separated by commas) or all, not $c" >&2; exit 2 ;;
  esac
done
[ -n "$report" ] || report="build/mutation-$seed-$count-$build-${copies//,/+}.txt"
case $report in
  /*) ;;
  *) report="$PWD/$report" ;;
esac

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build/checked/build.ninja ] ||
  cmake -S . -B build/checked -G Ninja -DCMAKE_BUILD_TYPE=Checked "${launcher[@]}" >/dev/null
cmake --build build/checked -j "$jobs" --target test_integration zelk2012 >/dev/null
programs="$PWD/build/checked/apps"
if [ "$build" = release ]; then
  [ -f build/release/build.ninja ] ||
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELK_TESTS=OFF -DZELK_BENCH=OFF \
      "${launcher[@]}" >/dev/null
  cmake --build build/release -j "$jobs" --target zelk2012 >/dev/null
  programs="$PWD/build/release/apps"
fi

mkdir -p "$(dirname "$report")"
echo "mutation campaign: seed $seed, $count mutants, copies $copies, $build programs, $jobs at a time"
status=0
ZELK_MUTATION_SEED=$seed ZELK_MUTATION_COUNT=$count ZELK_MUTATION_COPIES=$copies ZELK_MUTATION_JOBS=$jobs \
  ZELK_MUTATION_REPORT="$report" ZELK_E2E_PROGRAMS="$programs" \
  build/checked/tests/test_integration --gtest_filter='MutationRun.*' >"$report.log" 2>&1 || status=$?
if [ ! -s "$report" ]; then
  echo "the test program wrote no report (status $status): see $report.log" >&2
  exit 1
fi
# The summary figures: the report up to its first blank line.
sed '/^$/q' "$report"
echo "report with every failing mutant: $report"
exit $status
