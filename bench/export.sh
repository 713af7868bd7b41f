#!/bin/sh
# Misst die Ausgabe eines Karnelios mit 30000 Tagen:
#   karnelio-cli export (Text, alle Tage)   gegen  find ORDNER -name '*.TXT' -exec cat {} + > DATEI
#   dasselbe geschützt (Kennwort "abcde"), als Verhältnis
#   karnelio-cli export --format pdf: Seiten je Sekunde und höchster Speicherbedarf
#   der Abbruch eines Laufs im Druckdialog (bench_druckabbruch)
#   bench/export.sh [BAUORDNER] [KARNELIO-ORDNER]
set -eu
ZIELE="karnelio-cli bench_druckabbruch"
quelle=$(cd "$(dirname "$0")/.." && pwd)
ERZEUGER="python3 ${MAKE_DIARY:-$quelle/../shared/tools/make-diary.py}"
. "$(dirname "$0")/vorbereiten.sh"

cli="$bau/bin/karnelio-cli"
windir=$(mktemp -d)
aus=$(mktemp -d)
json=$(mktemp)
geschuetzt="$ordner-geschuetzt"
trap 'rm -rf "$windir" "$aus" "$json" "$geschuetzt" ${wegraeumen:+"$wegraeumen"}' EXIT
export KARNELIO_WINDIR="$windir" KARNELIO_KENNWORT=""

rm -rf "$geschuetzt"
cp -r "$ordner" "$geschuetzt"
KARNELIO_ORDNER="$geschuetzt" KARNELIO_KENNWORT_NEU=abcde "$cli" kennwort >/dev/null

# Vorab: gleiche Tage, gleiche Größenordnung.
KARNELIO_ORDNER="$ordner" "$cli" export --ueberschreiben "$aus/ausgabe.kr"
find "$ordner" -name '*.TXT' -exec cat {} + > "$aus/cat.txt"
echo "$(grep -c '^@ ' "$aus/ausgabe.kr") Tage in der Ausgabe, $(wc -c < "$aus/ausgabe.kr") Bytes; cat: $(wc -c < "$aus/cat.txt") Bytes"

hyperfine --warmup 2 --runs 10 -N --export-json "$json" \
    -n "cat" "sh -c \"find '$ordner' -name '*.TXT' -exec cat {} + > '$aus/cat.txt'\"" \
    -n "export text" "env KARNELIO_ORDNER='$ordner' '$cli' export --ueberschreiben '$aus/ausgabe.kr'" \
    -n "cat, geschützt" "sh -c \"find '$geschuetzt' -name '*.TXT' -exec cat {} + > '$aus/cat.txt'\"" \
    -n "export text, geschützt" "env KARNELIO_ORDNER='$geschuetzt' KARNELIO_KENNWORT=abcde '$cli' export --ueberschreiben '$aus/ausgabe-g.kr'" \
    >/dev/null

python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
for name, wert in r.items():
    print(f"{name:26s} Median {wert * 1000:8.1f} ms")
print()
for name, bezug, ziel in [("export text", "cat", 2), ("export text, geschützt", "cat, geschützt", None)]:
    v = r[name] / r[bezug]
    print(f"{name:26s} {v:5.2f} x {bezug}" + (f"   (Ziel höchstens {ziel} x)" if ziel else ""))
PY

# PDF: alle Tage, Seiten je Sekunde und höchster Speicherbedarf (GNU time, sonst /proc-los).
start=$(date +%s.%N)
if [ -x /usr/bin/time ]; then
    KARNELIO_ORDNER="$ordner" /usr/bin/time -f '%M' -o "$aus/speicher" "$cli" export --ueberschreiben "$aus/alles.pdf"
else
    KARNELIO_ORDNER="$ordner" "$cli" export --ueberschreiben "$aus/alles.pdf"
fi
ende=$(date +%s.%N)
seiten=$(pdfinfo "$aus/alles.pdf" | awk '/^Pages:/ {print $2}')
python3 -c "import sys; s=int(sys.argv[1]); t=float(sys.argv[3])-float(sys.argv[2]); print(f'PDF: {s} Seiten in {t:.1f} s, {s/t:.0f} Seiten/s, {int(sys.argv[4])//1024 if sys.argv[4] else \"?\"} MB höchster Speicher (RSS), {int(sys.argv[5])//1024//1024} MB Datei')" \
    "$seiten" "$start" "$ende" "$(cat "$aus/speicher" 2>/dev/null || true)" "$(wc -c < "$aus/alles.pdf")"

KARNELIO_ORDNER="$ordner" "$bau/bin/bench_druckabbruch" "$aus"
