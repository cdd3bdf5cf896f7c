#!/usr/bin/env bash
# Starts the installed programs of PREFIX as a teacher would, with nothing pointing at the
# build, and checks that they find their own files under PREFIX/share/quillane, and that
# quillane asks about updates only as an installation of its KIND does: "package" (built with
# QUILLANE_PACKAGED) never, "prefix" once a month, and neither on the first start.
# Usage: tests/install/startsfrom.sh PREFIX [package|prefix]   (prefix when not given)
set -euo pipefail
prefix=$1
kind=${2:-prefix}
data="$prefix/share/quillane"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config/Quillane" "$home/runtime"
chmod 700 "$home/runtime"
# A returning teacher: asked about updates this month already, no tips at start-up.
printf '[Check]\nLastDate=%s\n[Tip]\nStartUp=1\n' "$(date +%F)" >"$home/config/Quillane/Quillane.ini"
run() {
  env -u QUILLANE_DATA_DIR -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen "$@"
}
fail() { echo "FAILED: $*" >&2; exit 1; }
[ "$kind" = package ] || [ "$kind" = prefix ] || fail "unknown kind of installation: $kind"

"$prefix/bin/quillane-cli" --version | grep -q "^quillane-cli (Quillane) " || fail "quillane-cli --version"
probe=$(run QUILLANE_STARTUP_PROBE=1 timeout 60 "$prefix/bin/quillane") || fail "quillane did not start"
echo "$probe"
for line in "tips: $data/Tips.tip" "manual: $data/help/index.html" "templates: $data/templates"; do
  grep -qxF "$line" <<<"$probe" || fail "quillane did not find \"${line%%:*}\" under $data"
done
# The update question: never on a first start (nothing was ever checked); after a check in an
# earlier month only outside a package.
question="question shown: Quillane has determined that there may be an update available."
for profile in first earlier; do
  if [ "$profile" = first ]; then
    printf '[Tip]\nStartUp=1\n' >"$home/config/Quillane/Quillane.ini"
  else
    printf '[Check]\nLastDate=2000-01-01\n[Tip]\nStartUp=1\n' >"$home/config/Quillane/Quillane.ini"
  fi
  probe=$(run QUILLANE_STARTUP_PROBE=1 timeout 60 "$prefix/bin/quillane") ||
    fail "quillane did not start ($profile start)"
  if [ "$profile" = earlier ] && [ "$kind" = prefix ]; then
    grep -q "^$question" <<<"$probe" || fail "quillane installed to a prefix did not ask about updates"
  else
    grep -qx "start page shown" <<<"$probe" || fail "quillane ($kind, $profile start) asked: $probe"
  fi
done
echo "quillane asks about updates as a $kind installation should"
# Renovane finds its installed settings and opens its window (it would end at once, with a
# message, without them).
status=0
run timeout 5 "$prefix/bin/renovane" >"$home/renovane.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$home/renovane.log"; fail "renovane ended with status $status"; }
[ ! -e "$data/renovane.ciu" ] && [ ! -e "$prefix/bin/renovane.ini" ] ||
  fail "renovane wrote beside the installed programs"
# quillane-cli's print runs in its drawing program, in the package's private folder.
template=$(find "$data/templates" -name '*.QL2' | head -1)
run "$prefix/bin/quillane-cli" print "$template" --out "$home/printed.pdf" --student-summary ||
  fail "quillane-cli print did not run its drawing program"
[ -s "$home/printed.pdf" ] || fail "quillane-cli print wrote no PDF"
# In another language it reads the installed translations, from the same private folder.
run "$prefix/bin/quillane-cli" --language de print "$template" --out "$home/german.pdf" \
  --student-summary || fail "quillane-cli --language de did not find the translations"
[ -s "$home/german.pdf" ] || fail "quillane-cli --language de print wrote no PDF"
# The .xlsx export loads libxlsxwriter only now, by the name the build found it by: a workbook
# is written only where it is installed (for the package: where its dependency brought it).
run "$prefix/bin/quillane-cli" export "$template" --xlsx "$home/exported.xlsx" ||
  fail "quillane-cli export --xlsx could not write a workbook"
[ "$(head -c 2 "$home/exported.xlsx")" = PK ] || fail "quillane-cli export --xlsx wrote no workbook"
echo "the programs under $prefix find their files"
