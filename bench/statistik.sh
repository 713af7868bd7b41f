#!/bin/sh
# Misst die Statistik und die Tagesliste über ein Karnelio mit 30000 Tagen:
#   karnelio-cli statistik --art monate   gegen  find ORDNER -name '*.TXT' -printf '%s\n'
#   Tagesliste "&Gesamt" mit Filter gartenhaus (bench_tagesliste)  gegen  grep -rli gartenhaus
# auch geschützt (Kennwort "abcde").
#   bench/statistik.sh [BAUORDNER] [KARNELIO-ORDNER]
set -eu
ZIELE="karnelio-cli bench_tagesliste"
quelle=$(cd "$(dirname "$0")/.." && pwd)
ERZEUGER="python3 ${MAKE_DIARY:-$quelle/../shared/tools/make-diary.py}"
. "$(dirname "$0")/vorbereiten.sh"

cli="$bau/bin/karnelio-cli"
liste="$bau/bin/bench_tagesliste"
windir=$(mktemp -d)
json=$(mktemp)
geschuetzt="$ordner-geschuetzt"
trap 'rm -rf "$windir" "$json" "$geschuetzt" ${wegraeumen:+"$wegraeumen"}' EXIT
export KARNELIO_WINDIR="$windir" KARNELIO_KENNWORT=""

rm -rf "$geschuetzt"
cp -r "$ordner" "$geschuetzt"
KARNELIO_ORDNER="$geschuetzt" KARNELIO_KENNWORT_NEU=abcde "$cli" kennwort >/dev/null

# Vorab: stimmen die Ergebnisse?
KARNELIO_ORDNER="$ordner" "$cli" statistik --art gesamt
"$liste" "$ordner" gartenhaus | sed 's/$/ Zeilen mit Gartenhaus/'
"$liste" "$geschuetzt" gartenhaus --kennwort abcde | sed 's/$/ Zeilen mit Gartenhaus (geschützt)/'
grep -rli gartenhaus "$ordner" | wc -l | sed 's/$/ Dateien mit Gartenhaus (grep)/'

# grep findet im geschützten Ordner nichts (Ende 1): -i
hyperfine --warmup 3 --runs 15 -N -i --export-json "$json" \
    -n "find" "find '$ordner' -name '*.TXT' -printf '%s\n'" \
    -n "statistik monate" "env KARNELIO_ORDNER='$ordner' '$cli' statistik --art monate" \
    -n "grep" "grep -rli gartenhaus '$ordner'" \
    -n "tagesliste" "'$liste' '$ordner' gartenhaus" \
    -n "grep, geschützt" "grep -rli gartenhaus '$geschuetzt'" \
    -n "tagesliste, geschützt" "'$liste' '$geschuetzt' gartenhaus --kennwort abcde" \
    >/dev/null

python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
for name, wert in r.items():
    print(f"{name:24s} Median {wert * 1000:8.1f} ms")
print()
for name, bezug, ziel in [("statistik monate", "find", 1.5), ("tagesliste", "grep", 1.5),
                          ("tagesliste, geschützt", "grep, geschützt", None)]:
    v = r[name] / r[bezug]
    print(f"{name:24s} {v:5.2f} x {bezug}" + (f"   (Ziel höchstens {ziel} x)" if ziel else ""))
PY
