#!/bin/sh
# Misst den Import: eine Ausgabe-Datei von 10.000 Tagen in ein leeres Karnelio gegen csplit, das
# dieselbe Datei an den Kopfzeilen in Dateien zerlegt (Medianwerte, Verhältnis), dazu die Probe
# (lesen, zerlegen, planen) und die Vorschau des Fensters (offscreen).
#   bench/import.sh [BAUORDNER]
# BAUORDNER: Vorgabe build-optimiert (RelWithDebInfo; wird angelegt, wenn karnelio-cli fehlt).
set -eu
quelle=$(cd "$(dirname "$0")/.." && pwd)
bau=${1:-$quelle/build-optimiert}
if [ ! -x "$bau/bin/karnelio-cli" ]; then
    cmake -S "$quelle" -B "$bau" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build "$bau" --target karnelio-cli bench_import -j1
fi
[ -x "$bau/bin/bench_import" ] || cmake --build "$bau" --target bench_import -j1
erzeuger=${ERZEUGER:-$quelle/../shared/tools/make-diary.py}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
windir="$arbeit/win"
mkdir -p "$windir" "$arbeit/quelle"
python3 "$erzeuger" "$arbeit/quelle" --days 10000 --mean 650 >/dev/null
datei="$arbeit/ausgabe.txt"

# Die Import-Datei ist die Ausgabe des Karnelios, wie "Ausgabe in Datei" sie schreibt.
KARNELIO_ORDNER="$arbeit/quelle" KARNELIO_WINDIR="$windir" "$bau/bin/karnelio-cli" export "$datei"
echo "Import-Datei: $(wc -c < "$datei") Bytes, $(grep -c '^@ ' "$datei") Kopfzeilen"

ziel="$arbeit/ziel"
json="$arbeit/ergebnis.json"
hyperfine --warmup 1 --runs 10 --export-json "$json" \
    --prepare "rm -rf '$ziel'; mkdir -p '$ziel'" \
    -n "csplit" "csplit -s -z -n 5 -f '$ziel/t' '$datei' '/^@ /' '{*}'" \
    -n "karnelio-cli import" \
       "KARNELIO_ORDNER='$ziel' KARNELIO_WINDIR='$windir' KARNELIO_KENNWORT= '$bau/bin/karnelio-cli' import '$datei'" \
    -n "karnelio-cli import --probe" \
       "KARNELIO_ORDNER='$ziel' KARNELIO_WINDIR='$windir' KARNELIO_KENNWORT= '$bau/bin/karnelio-cli' import '$datei' --probe"
python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
print()
for name, wert in r.items():
    print(f"{name:30s} Median {wert * 1000:8.2f} ms")
print(f"karnelio-cli import / csplit: {r['karnelio-cli import'] / r['csplit']:.2f} (Ziel: höchstens 2)")
PY
echo
"$bau/bin/bench_import" "$datei" --runden 5
