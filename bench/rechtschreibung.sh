#!/bin/sh
# Misst die Rechtschreibprüfung gegen hunspell -l an einem Karnelio mit 30000 Tagen.
#   bench/rechtschreibung.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release); KARNELIO-ORDNER: siehe vorbereiten.sh.
set -eu
ZIELE="bench_rechtschreibung"
. "$(dirname "$0")/vorbereiten.sh"
tag=$(mktemp --suffix=.txt)

# 1. Im Prozess: Laden, ein Tag von 20000 Zeichen (leeres Gedächtnis), Stichprobe.
"$bau/bin/bench_rechtschreibung" "$ordner" --runden 9 --tagdatei "$tag"
echo "hunspell -l, Stichprobe: $(echo 'Kalendar Gartenhaus Zebrastreifen' | hunspell -l -d de_DE | tr '\n' ' ')"

# 2. Ganze Prozesse nebeneinander: derselbe Tag, dann alle Tage.
json=$(mktemp)
hyperfine --warmup 1 --runs 5 --export-json "$json" \
    -n "hunspell -l, Tag" "hunspell -l -d de_DE < '$tag' > /dev/null" \
    -n "hunspell -l, alle Tage" \
       "find '$ordner' -name '*.TXT' -exec cat {} + | iconv -f cp1252 -t utf-8 | hunspell -l -d de_DE > /dev/null" \
    -n "bench_rechtschreibung --alle" "'$bau/bin/bench_rechtschreibung' '$ordner' --alle > /dev/null"
python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
print()
for name, wert in r.items():
    print(f"{name:40s} Median {wert:8.3f} s")
print(f"alle Tage: {r['bench_rechtschreibung --alle'] / r['hunspell -l, alle Tage']:.2f} x hunspell -l")
PY
rm -f "$json" "$tag"
