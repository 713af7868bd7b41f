#!/bin/sh
# Misst die Stimmungen über ein Karnelio mit 30000 Tagen (make-diary.py) und einer Stimmung je Tag:
#   karnelio-cli stimmung --von --bis über alle Tage  gegen  awk (Summe der Werte) über Stimmung.Ini
#   karnelio-cli stimmung TAG WERT (eine geänderte Stimmung)  gegen  sed -i mit derselben Änderung
#   das Fenster "Stimmungsverlauf" über alle Tage öffnen (bench_stimmung, ohne Vergleich)
#   bench/stimmung.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe ein neuer Ordner (mktemp -d) mit 30000 Tagen, siehe vorbereiten.sh.
# Stimmung.Ini wird nur angelegt, wenn sie fehlt: Werte -10..10, aus dem Datum berechnet.
set -eu
ZIELE="karnelio-cli bench_stimmung"
quelle=$(cd "$(dirname "$0")/.." && pwd)
ERZEUGER="python3 ${MAKE_DIARY:-$quelle/../shared/tools/make-diary.py}"
. "$(dirname "$0")/vorbereiten.sh"
cli="$bau/bin/karnelio-cli"

windir=$(mktemp -d)
json=$(mktemp)
trap 'rm -rf "$windir" "$json" ${wegraeumen:+"$wegraeumen"}' EXIT
export KARNELIO_WINDIR="$windir" KARNELIO_ORDNER="$ordner" KARNELIO_KENNWORT=""

ini="$ordner/Stimmung.Ini"
python3 - "$ordner" <<'PY'
import datetime, os, sys
ordner = sys.argv[1]
ini = os.path.join(ordner, "Stimmung.Ini")
if not os.path.exists(ini):
    tage = sorted(datei[:8] for jahr in os.listdir(ordner) if jahr.isdigit()
                  for datei in os.listdir(os.path.join(ordner, jahr)) if datei.upper().endswith(".TXT"))
    with open(ini, "wb") as f:
        f.write(b"[Txt]\r\nBarometer=1\r\n")
        for t in tage:
            d = datetime.date(int(t[:4]), int(t[4:6]), int(t[6:8]))
            wert = (d.toordinal() * 7 + d.year) % 21 - 10
            f.write(("%s.%s.%s=%d\r\n" % (t[6:8], t[4:6], t[:4], wert)).encode())
PY
erster=$(sed -n '3s/=.*//p' "$ini")
letzter=$(tail -n 1 "$ini" | sed 's/=.*//')
mitte=$(sed -n '15003s/=.*//p' "$ini")
echo "Stimmung.Ini: $(grep -c '^[0-9]' "$ini") Tage, $erster bis $letzter, $(wc -c < "$ini") Bytes"

# Vorab: stimmen die Ergebnisse? (Summe der Werte aus beiden Wegen)
echo "Summe awk:          $(awk -F= '/^[0-9]/{s+=$2} END{print s}' "$ini")"
echo "Summe karnelio-cli: $("$cli" stimmung --von "$erster" --bis "$letzter" | awk '{s+=$2} END{print s}')"

# 1. Alle Tage lesen: karnelio-cli gegen awk. 2. Eine Stimmung ändern: karnelio-cli gegen sed -i,
# beide vor jedem Lauf auf denselben Ausgangswert gesetzt.
zurueck="sed -i 's/^$mitte=.*/$mitte=0/' '$ini'"
hyperfine --warmup 3 --runs 20 --export-json "$json" \
    -n "awk" "awk -F= '/^[0-9]/{s+=\$2} END{print s}' '$ini'" \
    -n "karnelio-cli stimmung --von --bis" "'$cli' stimmung --von $erster --bis $letzter >/dev/null" \
    --prepare "$zurueck" \
    -n "sed -i" "sed -i 's/^$mitte=.*/$mitte=5/' '$ini'" \
    -n "karnelio-cli stimmung TAG WERT" "'$cli' stimmung $mitte 5" >/dev/null
python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
for name, wert in r.items():
    print(f"{name:40s} Median {wert * 1000:8.2f} ms")
print(f"stimmung --von --bis / awk:   {r['karnelio-cli stimmung --von --bis'] / r['awk']:.2f} (Ziel höchstens 1,5)")
print(f"stimmung TAG WERT / sed -i:   {r['karnelio-cli stimmung TAG WERT'] / r['sed -i']:.2f} (Ziel höchstens 2)")
PY
grep -q "^$mitte=5" "$ini" && echo "geändert: $mitte=5"

# 3. Das Fenster über alle Tage (im selben Prozess).
"$bau/bin/bench_stimmung" "$ordner" --runden 7
