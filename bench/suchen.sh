#!/bin/sh
# Misst ganze Läufe von karnelio-cli suchen über ein Karnelio mit 30000 Tagen gegen grep -rli.
#   bench/suchen.sh [BAUORDNER] [KARNELIO-ORDNER]
# Das Karnelio kommt von make-diary.py (../shared/tools, oder MAKE_DIARY): "Zebrastreifen" steht
# nur im letzten Tag, "Gartenhaus" in jedem 97. Tag. Die geschützte Fassung entsteht in
# KARNELIO-ORDNER-geschuetzt (Kennwort "abcde", einmal mit karnelio-cli kennwort).
set -eu
ZIELE="karnelio-cli"
quelle=$(cd "$(dirname "$0")/.." && pwd)
ERZEUGER="python3 ${MAKE_DIARY:-$quelle/../shared/tools/make-diary.py}"
. "$(dirname "$0")/vorbereiten.sh"

cli="$bau/bin/karnelio-cli"
windir=$(mktemp -d)
json=$(mktemp)
geschuetzt="$ordner-geschuetzt"
trap 'rm -rf "$windir" "$json" "$geschuetzt" ${wegraeumen:+"$wegraeumen"}' EXIT
export KARNELIO_WINDIR="$windir" KARNELIO_KENNWORT=""

rm -rf "$geschuetzt"
cp -r "$ordner" "$geschuetzt"
KARNELIO_ORDNER="$geschuetzt" KARNELIO_KENNWORT_NEU=abcde "$cli" kennwort >/dev/null

# Vorab: stimmen die Treffer?
KARNELIO_ORDNER="$ordner" "$cli" suchen zebrastreifen
KARNELIO_ORDNER="$ordner" "$cli" suchen --alle gartenhaus | wc -l | sed 's/$/ Tage mit Gartenhaus/'

g="grep -rli zebrastreifen '$ordner'"
hyperfine --warmup 3 --runs 15 -N --ignore-failure --export-json "$json" \
    -n "grep" "$g" \
    -n "streng" "env KARNELIO_ORDNER='$ordner' '$cli' suchen zebrastreifen" \
    -n "phonetisch" "env KARNELIO_ORDNER='$ordner' '$cli' suchen --art phonetisch zebrastreifen" \
    -n "fuzzy" "env KARNELIO_ORDNER='$ordner' '$cli' suchen --art fuzzy zebrastreifen" \
    -n "grep, geschützt" "grep -rli zebrastreifen '$geschuetzt'" \
    -n "streng, geschützt" "env KARNELIO_ORDNER='$geschuetzt' KARNELIO_KENNWORT=abcde '$cli' suchen zebrastreifen" \
    -n "grep gartenhaus" "grep -rli gartenhaus '$ordner'" \
    -n "alle gartenhaus" "env KARNELIO_ORDNER='$ordner' '$cli' suchen --alle gartenhaus" \
    -n "lesen, geschützt" "env KARNELIO_ORDNER='$geschuetzt' KARNELIO_KENNWORT=abcde '$cli' lesen 01.01.1950" \
    -n "lesen" "env KARNELIO_ORDNER='$ordner' '$cli' lesen 01.01.1950" \
    >/dev/null

python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
for name, wert in r.items():
    print(f"{name:28s} Median {wert * 1000:8.1f} ms")
print()
def zeile(name, bezug, ziel, abzug=0.0):
    v = (r[name] - abzug) / r[bezug]
    print(f"{name:28s} {v:5.2f} x grep   (Ziel höchstens {ziel} x)")
zeile("streng", "grep", 1.0)
zeile("phonetisch", "grep", 2.0)
zeile("fuzzy", "grep", 2.0)
zeile("streng, geschützt", "grep, geschützt", 1.5, r["lesen, geschützt"] - r["lesen"])
print("  (geschützt ohne die eine Kennwortableitung: lesen eines geschützten Tages minus eines ungeschützten)")
zeile("alle gartenhaus", "grep gartenhaus", 1.2)
PY
