#!/bin/sh
# Misst Lesen und Schreiben aller Tage eines Karnelios mit 30000 Tagen gegen cat.
#   bench/tage.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe ein neuer Ordner (mktemp -d) mit 30000 Tagen, siehe vorbereiten.sh.
set -eu
ZIELE="bench_tage"
. "$(dirname "$0")/vorbereiten.sh"

# 1. Alle Messungen im selben Lauf (Mediane, Verhältnis zu cat).
"$bau/bin/bench_tage" "$ordner" --runden 5

# 2. Ganze Prozesse nebeneinander (Start, Ordnerdurchsicht und Lesen aller Tage).
if command -v hyperfine >/dev/null 2>&1; then
    json=$(mktemp)
    hyperfine --warmup 2 --runs 10 --export-json "$json" \
        -n "cat" "find '$ordner' -name '*.TXT' -exec cat {} + >/dev/null" \
        -n "bench_tage --nur-lesen" "'$bau/bin/bench_tage' '$ordner' --nur-lesen" \
        -n "cat, geschützt" "find '$ordner-geschuetzt' -name '*.TXT' -exec cat {} + >/dev/null" \
        -n "bench_tage --nur-lesen, geschützt (mit Schlüsselableitung)" \
           "'$bau/bin/bench_tage' '$ordner-geschuetzt' --nur-lesen --kennwort abc"
    # Mediane und Verhältnis zum cat derselben Dateien.
    python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
print()
for name, wert in r.items():
    print(f"{name:60s} Median {wert:7.3f} s")
print(f"ungeschützt: {r['bench_tage --nur-lesen'] / r['cat']:.2f} x cat")
g = [k for k in r if k.startswith("bench_tage --nur-lesen, gesch")][0]
print(f"geschützt (mit Schlüsselableitung): {r[g] / r['cat, geschützt']:.2f} x cat")
PY
    rm -f "$json"
fi
