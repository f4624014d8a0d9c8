#!/usr/bin/env bash
# Holds the app-only build to what `scripts/setup.sh --app` installs, so that the run command
# works on a fresh Debian 12 root. Every file the app-only configure opens, runs or finds, every
# header the program's objects include, every library its link line names and every library the
# program loads must belong to a package that such a root gets from that list or already has.
# Usage: check_app_packages.sh SOURCE_DIR BUILD_DIR WORK_DIR
#   BUILD_DIR: the normal build; its objects and program stand for the app-only tree's (the same
#   sources with the same compiler), so that the check does not build the program a second time.
#   WORK_DIR: where the app-only tree is configured (not built) and the check keeps its notes.
set -euo pipefail
source=$1
build=$2
work=$3
app=$work/app
rm -rf "$work"
mkdir -p "$work"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$2/CMakeCache.txt"; }
# The system headers a compiler's depfile lists.
headers() { tr -s '[:space:]\\' '\n' | sed -n 's|^\(/.*[^:]\)$|\1\tthe program includes it|p'; }

# The app-only tree as scripts/build_app.sh configures it, in a fresh root's bare environment,
# with every file the configure and the programs it starts open or run.
env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  strace -f -q --seccomp-bpf -e trace=openat,execve -e status=successful -e signal=none -o "$work/trace" \
  cmake -S "$source" -B "$app" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_BUILD_TESTS=OFF \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; exit 1; }
compiler=$(cached CMAKE_CXX_COMPILER "$app")
if [[ $(cached CMAKE_CXX_COMPILER "$build") != "$compiler" ]]; then
  echo "$build does not compile with $compiler as the app-only tree does: its objects tell nothing"
  exit 77
fi

dir=src/platform/qt
if ldd "$build/$dir/zintra-calculator" | grep 'not found'; then
  echo "the program misses a library"
  exit 1
fi

# Each path the build uses, with how: PATH<TAB>HOW.
{
  # What a process read on its way to failing, such as the .pc files pkg-config searches through
  # for a module that is not there, is not something the build relies on.
  awk 'NR == FNR { if ($2 == "+++" && !($3 == "exited" && $5 == 0)) failed[$1] = 1; next }
       !($1 in failed)' "$work/trace" "$work/trace" |
    sed -nE 's/^[0-9]+ +(openat\(AT_FDCWD, |execve\()"(\/[^"]*)".*/\2\tthe configure read or ran it/p'
  # The programs it found, which the build runs later (ar, make). A found library or header folder
  # counts where the program is linked with it or includes from it: FindOpenGL finds GLU where it
  # is installed, although nothing here uses it.
  sed -nE 's/^[A-Za-z0-9_]+:FILEPATH=(\/.*)/\1/p' "$app/CMakeCache.txt" | while read -r found; do
    if [[ -f $found && -x $found ]]; then printf '%s\tthe configure found it\n' "$found"; fi
  done
  # The headers of every object the program is linked from, as the normal build compiled them,
  # and the libraries of its link line (the compiler that runs it aside).
  read -ra link < <(tr -d '"' <"$app/$dir/CMakeFiles/zintra-calculator.dir/link.txt")
  for input in "${link[@]:1}"; do
    case $input in
      /*) printf '%s\tthe program is linked with it\n' "$input" ;;
      *.o) headers <"$build/$dir/$input.d" ;;
      *.a)
        name=$(basename "$input" .a)
        find "$build/$dir/$(dirname "$input")/CMakeFiles/${name#lib}.dir" -name '*.o.d' -exec cat {} + | headers ;;
    esac
  done
  ldd "$build/$dir/zintra-calculator" | sed -nE 's/.*[[:space:]](\/[^ ]+) \(0x.*/\1\tthe program loads it/p'
} | awk -F'\t' -v s="$source/" -v b="$build/" -v w="$work/" \
  'index($1, s) != 1 && index($1, b) != 1 && index($1, w) != 1 && $1 !~ /^\/(proc|sys|dev|tmp)\//' |
  sort -t$'\t' -u -k1,1 >"$work/paths.raw"
# Lexically tidied ("/../" gone); files only (the folders a search lists are no need).
cut -f1 "$work/paths.raw" | xargs -d '\n' realpath -ms -- | paste - <(cut -f2 "$work/paths.raw") |
  while IFS=$'\t' read -r path how; do if [[ -f $path ]]; then printf '%s\t%s\n' "$path" "$how"; fi; done |
  sort -t$'\t' -u -k1,1 >"$work/paths"

# The names dpkg may know a path by, each on either side of the /usr merge (dpkg may list
# /lib/x86_64-linux-gnu/libc.so.6 where /usr/lib/... is opened): the path as used (rank 1), and
# with its links resolved (rank 2), which counts only where no package holds the path itself, as
# for /usr/bin/c++, a link that update-alternatives makes. A development link such as libGL.so
# thus needs its own package, not only the library it points to.
cut -f1 "$work/paths" | xargs -d '\n' realpath -e -- | paste <(cut -f1 "$work/paths") - |
  awk -F'\t' '{ for (i = 1; i <= 2; i++) { print $1 "\t" $i "\t" i
      if ($i ~ /^\/usr\/(lib|lib64|bin|sbin)\//) print $1 "\t" substr($i, 5) "\t" i
      else if ($i ~ /^\/(lib|lib64|bin|sbin)\//) print $1 "\t/usr" $i "\t" i } }' | sort -u >"$work/names"
cut -f2 "$work/names" | sort -u | xargs -d '\n' dpkg -S 2>/dev/null | grep -v '^diversion ' |
  sed -E 's/^(.*): (\/.*)$/\2\t\1/; s/:[a-z0-9]+(,|$)/\1/g; s/, /,/g' >"$work/owners" || true

# A fresh root holds the packages debootstrap's minbase installs: those of Essential: yes or
# Priority: required, and apt. To them setup.sh --app adds its list. Each set is taken with every
# package it depends on or pre-depends on, every alternative of a dependency counted.
mapfile -t wanted < <(bash "$source/scripts/setup.sh" --app --print-packages)
mapfile -t base < <(dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Essential}\t${Priority}\n' |
  awk -F'\t' '$1 == "installed" && ($3 == "yes" || $4 == "required") { print $2 }')
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
  --no-replaces --no-enhances "${wanted[@]}" "${base[@]}" apt | grep -v '^[ <]' | sort -u >"$work/installed"

# A path counts as provided when one of its owners is installed; one that no package owns passes
# only under /etc and /var, where the packages' own scripts make files (ld.so.cache, alternatives).
awk -F'\t' -v installed="$work/installed" -v owners="$work/owners" -v names="$work/names" '
  BEGIN {
    while ((getline line < installed) > 0) have[line] = 1
    while ((getline line < owners) > 0) { split(line, f, "\t"); owner[f[1]] = owner[f[1]] "," f[2] }
    while ((getline line < names) > 0) { split(line, f, "\t"); known[f[1], f[3]] = known[f[1], f[3]] owner[f[2]] }
  }
  {
    n = split(known[$1, 1] != "" ? known[$1, 1] : known[$1, 2], list, ",")
    ok = 0; who = ""
    for (i = 1; i <= n; i++) if (list[i] != "") { who = list[i]; if (list[i] in have) ok = 1 }
    if (who == "" && $1 !~ /^\/(etc|var)\//) print "  no package holds " $1 " (" $2 ")"
    else if (who != "" && !ok) print "  " who ": " $1 " (" $2 ")"
  }' "$work/paths" | sort >"$work/missing"

count=$(wc -l <"$work/paths")
if [[ -s $work/missing ]]; then
  echo "The app-only build uses what scripts/setup.sh --app does not install (${wanted[*]});"
  echo "add each package to the app list of scripts/setup.sh or make the build do without it:"
  cat "$work/missing"
  exit 1
fi
echo "$count files of the app-only build, all from what scripts/setup.sh --app installs or a fresh root has"
