#!/bin/sh
# Misst karnelio-cli lesezeichen bei einem Lesezeichen je Tag (30000) gegen sort derselben Datei,
# ungeschützt und geschützt; legt dazu auch eine Stichwortliste mit 10000 Zeilen an. Danach im selben
# Lauf die Fenster (bench_lesezeichen): Lesezeichen öffnen mit zweimal "abc", Stichwörter öffnen und
# verlassen, je gegen sort derselben Datei.
#   bench/lesezeichen.sh [BAUORDNER] [KARNELIO-ORDNER]
# BAUORDNER: ein Release-Bau (Vorgabe build-release; wird angelegt, wenn er fehlt).
# KARNELIO-ORDNER: Vorgabe ein neuer Ordner (mktemp -d) mit 30000 Tagen, siehe vorbereiten.sh.
# Die Lesezeichen- und Stichwortdatei werden nur angelegt, wenn sie fehlen; die geschützte Kopie
# entsteht in einem eigenen, am Ende entfernten Ordner.
set -eu
ZIELE="karnelio-cli bench_lesezeichen"
. "$(dirname "$0")/vorbereiten.sh"
cli="$bau/bin/karnelio-cli"

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit" ${wegraeumen:+"$wegraeumen"}' EXIT
export KARNELIO_WINDIR="$arbeit/windir"
mkdir -p "$KARNELIO_WINDIR"

# Ein Lesezeichen je Tag (Notiz: Anfang der ersten Zeile), geordnet wie der Dialog mit "abc";
# 10000 Stichwörter in beliebiger Reihenfolge.
python3 - "$ordner" <<'PY'
import os, random, sys
ordner = sys.argv[1]
lz = os.path.join(ordner, "Lesezeic.Txt")
if not os.path.exists(lz):
    eintraege = []
    for jahr in sorted(d for d in os.listdir(ordner) if d.isdigit() and len(d) == 4):
        for datei in sorted(os.listdir(os.path.join(ordner, jahr))):
            if not datei.upper().endswith(".TXT"):
                continue
            with open(os.path.join(ordner, jahr, datei), "rb") as f:
                text = f.read(400).decode("cp1252", "replace")
            notiz = " ".join(text.split("\r\n")[0].split())[:60].strip() or "Notiz"
            eintraege.append("%s.%s.%s %s" % (datei[6:8], datei[4:6], datei[0:4], notiz))
    eintraege.sort(key=lambda e: e[11:])
    with open(lz, "wb") as f:
        f.write("".join(e + "\r\n" for e in eintraege).encode("cp1252"))
stw = os.path.join(ordner, "Karnelio.stw")
if not os.path.exists(stw):
    zufall = random.Random(7)
    woerter = "Urlaub Arbeit Garten Geburtstag Arzt Besuch Konzert Reise Schule Einkauf Fußball Ärger Übung".split()
    zeilen = [" ".join(zufall.choice(woerter) for _ in range(zufall.randint(1, 3))) + " %d" % i for i in range(10000)]
    zufall.shuffle(zeilen)
    with open(stw, "wb") as f:
        f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
PY

# Die geschützte Kopie: dieselben Tage und Lesezeichen, mit karnelio-cli kennwort geschützt.
geschuetzt="$arbeit/geschuetzt"
cp -r "$ordner" "$geschuetzt"
KARNELIO_ORDNER="$geschuetzt" KARNELIO_KENNWORT="" KARNELIO_KENNWORT_NEU="abcde" "$cli" kennwort >/dev/null
head -c 25 "$geschuetzt/Lesezeic.Txt" | grep -q "Karnelio" || { echo "Lesezeichen nicht geschützt" >&2; exit 1; }

# Gleiche Ausgabe wie sort (nur die Zeilenenden und die Kodierung unterscheiden sich).
KARNELIO_ORDNER="$ordner" "$cli" lesezeichen > "$arbeit/cli.txt"
sort -k1.7,1.10 -k1.4,1.5 -k1.1,1.2 "$ordner/Lesezeic.Txt" | tr -d '\r' | iconv -f CP1252 -t UTF-8 > "$arbeit/sort.txt"
cmp -s "$arbeit/cli.txt" "$arbeit/sort.txt" || { echo "Ausgabe weicht von sort ab" >&2; exit 1; }
echo "$(wc -l < "$arbeit/cli.txt") Lesezeichen, $(wc -l < "$ordner/Karnelio.stw") Stichwörter"

json="$arbeit/ergebnis.json"
hyperfine --warmup 3 --runs "${RUNDEN:-15}" --export-json "$json" -N \
    -n "sort" "sort -k1.7,1.10 -k1.4,1.5 -k1.1,1.2 '$ordner/Lesezeic.Txt' -o /dev/null" \
    -n "lesezeichen" "env KARNELIO_ORDNER='$ordner' '$cli' lesezeichen" \
    -n "lesezeichen, geschützt" "env KARNELIO_ORDNER='$geschuetzt' KARNELIO_KENNWORT=abcde '$cli' lesezeichen" \
    -n "lesen eines Tages" "env KARNELIO_ORDNER='$ordner' '$cli' lesen 01.01.1950" \
    -n "lesen eines Tages, geschützt" \
       "env KARNELIO_ORDNER='$geschuetzt' KARNELIO_KENNWORT=abcde '$cli' lesen 01.01.1950" >/dev/null

python3 - "$json" <<'PY'
import json, statistics, sys
r = {e["command"]: statistics.median(e["times"]) for e in json.load(open(sys.argv[1]))["results"]}
for name, wert in r.items():
    print(f"{name:55s} Median {wert * 1000:8.1f} ms")
s = r["sort"]
# Die Schlüsselableitung (Argon2id, einmal je Aufruf) wird für sich genannt: der Unterschied
# zwischen dem Lesen eines geschützten und eines ungeschützten Tages.
ableitung = r["lesen eines Tages, geschützt"] - r["lesen eines Tages"]
ohne = r["lesezeichen, geschützt"] - ableitung
print(f"Schlüsselableitung: {ableitung * 1000:.1f} ms")
print(f"ungeschützt:                        {r['lesezeichen'] / s:5.2f} x sort (Ziel höchstens 1,5)")
print(f"geschützt, ohne Schlüsselableitung: {ohne / s:5.2f} x sort (Ziel höchstens 2)")
print(f"geschützt, mit Schlüsselableitung:  {r['lesezeichen, geschützt'] / s:5.2f} x sort")
PY

# Die Fenster, auf einer Kopie (das Verlassen der Stichwörter schreibt ihre Datei).
fenster="$arbeit/fenster"
mkdir -p "$fenster"
cp "$ordner/Lesezeic.Txt" "$ordner/Karnelio.stw" "$fenster/"
[ -e "$ordner/Info.Txt" ] && cp "$ordner/Info.Txt" "$fenster/"
"$bau/bin/bench_lesezeichen" "$fenster" --runden "${RUNDEN:-15}"
