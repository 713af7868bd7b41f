#!/bin/sh
# Start bis zum sichtbaren Hauptfenster unter Xvfb, zehnmal, auf einem Karnelio mit 30000 Tagen;
# daneben derselbe Weg für xmessage (ein Fenster ohne Daten) als Maß für Xvfb und xdotool.
#   sh bench/start.sh [BAUORDNER] [KARNELIO-ORDNER]
ZIELE="karnelio karnelio-cli"
. "$(dirname "$0")/vorbereiten.sh"
set -eu
for p in Xvfb xdotool xmessage; do
    command -v $p >/dev/null || { echo "$p fehlt (apt-get install xvfb xdotool x11-utils)" >&2; exit 2; }
done

export DISPLAY=:$((200 + $$ % 100))
Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xpid=$!
einst=$(mktemp -d)
trap 'kill $xpid 2>/dev/null; rm -rf "$einst" ${wegraeumen:+"$wegraeumen"}' EXIT
sleep 1
export KARNELIO_ORDNER="$ordner" KARNELIO_WINDIR="$einst" LANG=de_DE.UTF-8
printf '[Karnelio]\r\nKarnelioName=Txt\r\n' >"$einst/MERIDAX.INI"

# Millisekunden vom Start des Prozesses bis zu seinem sichtbaren Fenster mit dem Titel $1.
miss() {
    muster=$1
    shift
    anfang=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # Selbst nachsehen: "xdotool search --sync" fragt nur alle halbe Sekunde.
    until xdotool search --onlyvisible --name "$muster" >/dev/null 2>&1; do
        kill -0 $pid 2>/dev/null || { echo "Das Programm endete, bevor sein Fenster erschien." >&2; exit 1; }
        sleep 0.01
    done
    ende=$(date +%s%N)
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null || true
    echo $(((ende - anfang) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

beschreibung=$(head -1 "$ordner/Info.Txt" | tr -d '\r')
miss "$beschreibung" "$bau/bin/karnelio" >/dev/null   # warm: Dateien im Speicher
k=$(for i in 1 2 3 4 5 6 7 8 9 10; do miss "$beschreibung" "$bau/bin/karnelio"; done | median)
x=$(for i in 1 2 3 4 5 6 7 8 9 10; do miss '^xmessage$' xmessage -name xmessage Start; done | median)
echo "Start bis sichtbares Hauptfenster (Median von 10): karnelio $k ms, xmessage $x ms"
echo "Verhältnis: $(echo "scale=2; $k / $x" | bc)"
