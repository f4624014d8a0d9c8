#!/usr/bin/env bash
# Makes the Debian package of a built tree with CPack and checks it as a packager would: the
# files it installs, its relations, a stripped program that still runs, a man page man reads
# without a warning, one version throughout, and no error from lintian where it is installed.
# Usage: check_package.sh BUILD_DIR OUT_DIR   (the package is left in OUT_DIR)
set -euo pipefail
build=$1
out=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
app_id=$(cached ZC_APP_ID)
version=$(cached CMAKE_PROJECT_VERSION)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
deb=$out/zintra-calculator_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { fail "no $deb"; ls "$out" >&2; exit 1; }

# What a user's system gets, path by path.
expected=(
  usr/bin/zintra-calculator
  usr/share/applications/$app_id.desktop
  usr/share/metainfo/$app_id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$app_id.svg
  usr/share/man/man1/zintra-calculator.1.gz
  usr/share/doc/zintra-calculator/copyright
  usr/share/doc/zintra-calculator/changelog.gz
  usr/share/lintian/overrides/zintra-calculator
)
# The user guide, as F1 shows it, and its translations.
for file in guide.md page-basic-trig.png page-triangle-line.png page-two-lines.png page-converter.png form2.png form3.png \
  about.png; do
  expected+=("usr/share/doc/zintra-calculator/$file")
done
for guide in "$root"/docs/guide.*.md; do
  expected+=("usr/share/doc/zintra-calculator/$(basename "$guide")")
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||')
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
unexpected=$(grep -v '/$' <<<"$contents" | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[[ -z $unexpected ]] || fail "the package holds files nobody asked for: $unexpected"

# The libraries' packages, found by dpkg-shlibdeps, and Wayland support recommended.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libxcb1; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == qt6-wayland ]] || fail "Recommends is not qt6-wayland"

tree=$out/tree
dpkg-deb -x "$deb" "$tree"
program=$tree/usr/bin/zintra-calculator
if readelf -S "$program" | grep -qE '\.(symtab|debug_)'; then fail "the program is not stripped"; fi
# --version answers at once, without a display; a program that waits instead fails here.
shown=$(timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
  fail "the packaged program failed or did not end within 20 seconds ($?)"
[[ $shown == "zintra-calculator $version" ]] || fail "the packaged program says '$shown'"

# --help and the man page name the guide where the package puts it.
guide=usr/share/doc/zintra-calculator/guide.md
# (Read whole first: grep -q stops reading at the first match, and pipefail would count the writer's
# broken pipe as a failure.)
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
grep -qF "/$guide" <<<"$help" || fail "--help does not name /$guide"
man_page=$(zcat "$tree/usr/share/man/man1/zintra-calculator.1.gz")
grep -qF "/$guide" <<<"${man_page//\\-/-}" || fail "the man page does not name /$guide"

# Every picture an installed guide shows lies beside it.
for installed in "$tree/$(dirname "$guide")"/guide*.md; do
  for picture in $(grep -o '([a-z0-9-]*\.png)' "$installed" | tr -d '()'); do
    [[ -f $(dirname "$installed")/$picture ]] || fail "$(basename "$installed") shows $picture, which the package lacks"
  done
done

if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tree/usr/share/man/man1/zintra-calculator.1.gz" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "man warns: $warnings"
fi
[[ $(zcat "$tree/usr/share/doc/zintra-calculator/changelog.gz" | head -1) == "zintra-calculator ($version) "* ]] ||
  fail "the changelog's newest entry is not $version"
head -1 "$tree/usr/share/doc/zintra-calculator/copyright" |
  grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
cmp -s "$root/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" || fail "lintian reports an error"
else
  echo "lintian is not installed: its checks are skipped"
fi

[[ $failures -eq 0 ]] || exit 1
echo "$deb"
