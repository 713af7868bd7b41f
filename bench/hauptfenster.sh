#!/bin/sh
# Misst Tagesindex, Tageswechsel und Eintragssuche des Hauptfensters (Medianwerte, Verhältnisse).
#   bench/hauptfenster.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe ein neuer Ordner (mktemp -d) mit 30000 Tagen, siehe vorbereiten.sh.
set -eu
ZIELE="bench_hauptfenster karnelio-cli"
. "$(dirname "$0")/vorbereiten.sh"
kopie="$ordner-kopie"
rm -rf "$kopie"
cp -a "$ordner" "$kopie"

# 1. Alles im selben Prozess (Index gegen find, Tageswechsel, "&Vor").
"$bau/bin/bench_hauptfenster" "$kopie" --runden 9
rm -rf "$kopie"

# 2. Ganze Prozesse: karnelio-cli tage --anzahl (Start + Tagesindex) gegen find.
if command -v hyperfine >/dev/null 2>&1; then
    json=$(mktemp)
    windir=$(mktemp -d)
    hyperfine --warmup 3 --runs 15 --export-json "$json" \
        -n "find" "find '$ordner' -name '*.TXT'" \
        -n "karnelio-cli tage --anzahl" \
           "KARNELIO_ORDNER='$ordner' KARNELIO_WINDIR='$windir' '$bau/bin/karnelio-cli' tage --anzahl"
    python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
print()
for name, wert in r.items():
    print(f"{name:30s} Median {wert * 1000:8.2f} ms")
print(f"karnelio-cli tage --anzahl / find: {r['karnelio-cli tage --anzahl'] / r['find']:.2f}")
PY
    rm -rf "$json" "$windir"
fi
