#!/usr/bin/env bash
# The instructions (valgrind's callgrind) each program runs from its start to its first painted
# frame, and of those the ones in the calculator's own start-up code: the calls main makes to build
# the icon, the platform, the window model (Form1 built and loaded) and the main window, less Qt's
# font database set-up, which every window pays when it first lays out text. Instruction counts
# repeat from run to run where times on a shared machine do not, and need no hook in the program,
# so they also stand in for a reference built before the program could time itself. From the third
# program on, each total is set against the second's (the reference, or the first language).
# Usage: bench/startup_instructions.sh NAME=[VAR=VALUE...] PROGRAM [ARG...] ...
#   (on the X display and with the environment bench/startup.sh sets up; a language is
#   calculator-de=LANGUAGE=de LD_PRELOAD=... PROGRAM)
#   ZC_BENCH_INSTRUCTIONS=N   counts each program N times (default once), to show they repeat
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Inclusive instructions of the calls main makes to the program's own start-up code.
own() {
  callgrind_annotate --inclusive=yes --tree=calling "$1" 2>/dev/null | awk '
    /^ *[0-9,]+ \([ 0-9.%]+\)  \*  .*:main \[/ { inside = 1; next }
    inside && !/>/ { inside = 0 }
    inside && /zc::(AppIcon|QtPlatform::QtPlatform|Form1::Form1|Window::Load|QtPlatform::ShowMain)\(/ {
      n = $1; gsub(",", "", n); sum += n }
    END { print sum + 0 }'
}

fonts() {
  callgrind_annotate --inclusive=yes "$1" 2>/dev/null |
    awk '/QFontDatabasePrivate::ensureFontDatabase\(\)/ && !n { n = $1; gsub(",", "", n) } END { print n + 0 }'
}

repeats=${ZC_BENCH_INSTRUCTIONS:-1}
second=${2:-}
second=${second%%=*}
printf '%-14s %16s %16s %16s\n' "" "to first frame" "own start-up" "/ ${second:-}"
against=
index=0
for program in "$@"; do
  index=$((index + 1))
  name=${program%%=*}
  read -r -a words <<<"${program#*=}"
  for repeat in $(seq "$repeats"); do
    out=$work/$name.$repeat
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out.%p" env "${words[@]}" >/dev/null 2>&1
    # The program's own file is the largest: the other is env(1)'s.
    profile=$(ls -S "$out".* | head -1)
    total=$(callgrind_annotate "$profile" 2>/dev/null | awk '/PROGRAM TOTALS/ { n = $1; gsub(",", "", n); print n }')
    ours=$(own "$profile")
    if [[ $ours -gt 0 ]]; then ours=$((ours - $(fonts "$profile"))); else ours=-; fi
    [[ $index -eq 2 && $repeat -eq 1 ]] && against=$total
    ratio=-
    [[ $index -gt 2 ]] && ratio=$against
    awk -v name="$name" -v total="$total" -v ours="$ours" -v against="$ratio" 'BEGIN {
      printf "%-14s %14.1f M %14s %16s\n", name, total / 1e6, ours == "-" ? "-" : sprintf("%.1f M", ours / 1e6),
        against == "-" ? "" : sprintf("%.4f", total / against) }'
  done
done
