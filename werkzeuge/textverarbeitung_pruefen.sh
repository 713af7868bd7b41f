#!/bin/bash
# Prüft die Übertragung an die Textverarbeitung in echten Fenstern (Xvfb, Openbox, xdotool) mit
# der kleinen Ersatz-Textverarbeitung der Tests (tests/mainwindow/ersatz_textverarbeitung.cpp):
#   1. Der Text des Tages kommt an; dort geändert und zurückgeholt zeigt der Tag ihn (mit "*",
#      Bildschirmfoto), beim Beenden wird die Textverarbeitung geleert und geschlossen.
#   2. Die Textverarbeitung wurde vorher geschlossen: der Tag behält seinen Text, eine Meldung.
#   3. Ein drittes Fenster drängt sich nach vorn: es bekommt keine Tasten, eine Meldung.
#   4. Beenden, während der Text draußen ist: Karnelio fragt; "Nein" lässt sie unberührt.
#   bash werkzeuge/textverarbeitung_pruefen.sh [karnelio] [ersatz-textverarbeitung]
# Bildschirmfotos: /tmp/textverarbeitung_*.png. Von Hand auszuführen (nicht Teil von ctest).
set -u
hier=$(dirname "$0")
programm=$(readlink -f "${1:-$hier/../build/bin/karnelio}")
ersatz=$(readlink -f "${2:-$(dirname "$programm")/ersatz-textverarbeitung}")
# Die Ersatz-Textverarbeitung entsteht nur mit den Tests (etwa in build-test/bin).
for p in "$programm" "$ersatz"; do [ -x "$p" ] || { echo "Programm fehlt: $p" >&2; exit 2; }; done
for p in Xvfb openbox xdotool import; do
    command -v "$p" >/dev/null || { echo "$p fehlt (apt-get install xvfb openbox xdotool imagemagick)" >&2; exit 2; }
done

. "$hier/fensterhilfe.sh"
wmpid= stoerpid=
# Die gestarteten Ersatz-Textverarbeitungen laufen losgelöst; sie tragen den eigenen Ordner im Aufruf.
ersatzPids() { pgrep -f "ersatz-textverarbeitung --protokoll $wurzel/" 2>/dev/null; }
aufraeumenMitTextverarbeitung() {
    [ -n "$stoerpid" ] && kill "$stoerpid" 2>/dev/null
    for e in $(ersatzPids); do kill "$e" 2>/dev/null; done
    [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
    aufraeumen
}
trap aufraeumenMitTextverarbeitung EXIT
export KARNELIO_ORDNER=$wurzel/programm KARNELIO_WINDIR=$wurzel/windows
unset WAYLAND_DISPLAY
mkdir -p "$KARNELIO_ORDNER" "$KARNELIO_WINDIR"
printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n[Textverarbeitung]\r\nPrgExe=%s --protokoll %s/dokument.txt\r\n' \
    "$ersatz" "$wurzel" >"$KARNELIO_WINDIR/MERIDAX.INI"
dokument=$wurzel/dokument.txt
tagdatei="$KARNELIO_ORDNER/$(date +%Y)/$(date +%Y%m%d).TXT"

starteXvfb 1280x900
openbox >/dev/null 2>&1 &
wmpid=$!
sleep 1

foto() { import -window root "/tmp/textverarbeitung_$1.png"; }
taste() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
# Wartet bis zu $2 Sekunden, bis der Befehl $1 gelingt.
bis() { for _ in $(seq $(($2 * 5))); do eval "$1" && return 0; sleep 0.2; done; return 1; }
fensterMit() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
vorn() { xdotool windowactivate --sync "$1" 2>/dev/null; sleep 0.3; }
starte() {
    "$programm" >>"$wurzel/ausgabe.txt" 2>&1 &
    pid=$!
    bis '[ -n "$(fensterMit "^Tagebuch")" ]' 20 || { falsch "Karnelio startet nicht"; exit 1; }
    haupt=$(fensterMit "^Tagebuch")
    sleep 1
    vorn "$haupt"
}
warteEnde() { bis '! kill -0 "$pid" 2>/dev/null' 15 && { wait "$pid" 2>/dev/null; pid=; }; }

# 1. Senden, dort ändern, zurückholen, Beenden schließt die Textverarbeitung.
starte
xdotool type --delay 30 "Heute war es warm."
taste ctrl+w
if bis '[ "$(cat "$dokument" 2>/dev/null)" = "Heute war es warm." ]' 35; then ok "Der Text des Tages kommt an"
else falsch "Text kam nicht an: »$(cat "$dokument" 2>/dev/null)«"; fi
wort=$(fensterMit "^Ersatz-Textverarbeitung")
sleep 1
foto 1_gesendet
vorn "$wort"
taste ctrl+End
xdotool type --delay 30 " Und sonnig."
bis '[ "$(cat "$dokument")" = "Heute war es warm. Und sonnig." ]' 5 || falsch "Tippen in der Ersatz-Textverarbeitung"
vorn "$haupt"
taste ctrl+w
sleep 2
foto 2_zurueckgeholt
taste F12
warteEnde || falsch "F12 beendet Karnelio nicht"
if [ "$(cat "$tagdatei" 2>/dev/null)" = "Heute war es warm. Und sonnig." ]; then ok "Zurückgeholt und gespeichert"
else falsch "Tagesdatei: »$(cat "$tagdatei" 2>/dev/null)«"; fi
if bis '[ -z "$(ersatzPids)" ]' 10; then ok "Beim Ende geleert und geschlossen (Dokument: »$(cat "$dokument")«)"
else falsch "Ersatz-Textverarbeitung läuft nach dem Ende weiter"; fi
ls "$KARNELIO_ORDNER"/*.\$\$\$ >/dev/null 2>&1 && falsch "Kopien *.\$\$\$ blieben liegen" || ok "Keine Kopien *.\$\$\$ mehr"

# 2. Die Textverarbeitung ist geschlossen, bevor zurückgeholt wird.
rm -f "$dokument"
starte
taste ctrl+End
xdotool type --delay 30 " Abends Wind."
taste ctrl+w
bis '[ "$(cat "$dokument" 2>/dev/null)" = "Heute war es warm. Und sonnig. Abends Wind." ]' 35 || falsch "Senden (2)"
sleep 2
wort=$(fensterMit "^Ersatz-Textverarbeitung")
vorn "$wort"
taste alt+d
taste b
bis '[ -z "$(ersatzPids)" ]' 10 || falsch "Ersatz-Textverarbeitung schließt nicht über Datei > Beenden"
vorn "$haupt"
taste ctrl+w
if bis '[ -n "$(fensterMit "^Karnelio, Textverarbeitung")" ]' 10; then ok "Geschlossene Textverarbeitung: Meldung"
else falsch "Keine Meldung bei geschlossener Textverarbeitung"; fi
foto 3_geschlossen
taste Return
vorn "$haupt"

# 3. Ein drittes Fenster drängt sich immer wieder nach vorn: es bekommt keine Tasten.
# (Es bekommt oft die Fensternummer der eben geschlossenen Textverarbeitung.)
rm -f "$dokument"
mkdir -p "$wurzel/dritte"
"$ersatz" --protokoll "$wurzel/dritte/x" >/dev/null 2>&1 &
dritte=$!
bis '[ "$(xdotool search --onlyvisible --pid "$dritte" 2>/dev/null | wc -l)" -ge 1 ]' 10
drittesFenster=$(xdotool search --onlyvisible --pid "$dritte" | head -1)
vorn "$haupt"
taste ctrl+w
( for _ in $(seq 200); do xdotool windowactivate "$drittesFenster" 2>/dev/null; sleep 0.05; done ) &
stoerpid=$!
if bis '[ -n "$(fensterMit "^Karnelio, Textverarbeitung")" ]' 40; then ok "Fremdes Fenster vorn: Meldung"
else falsch "Keine Meldung bei fremdem Fenster vorn"; fi
kill "$stoerpid" 2>/dev/null; wait "$stoerpid" 2>/dev/null; stoerpid=
sleep 0.5
foto 4_fremdes_fenster
if [ ! -s "$wurzel/dritte/x" ]; then ok "Das dritte Fenster bekam keine Tasten"; else falsch "Das dritte Fenster bekam: $(cat "$wurzel/dritte/x")"; fi
if [ ! -s "$dokument" ]; then ok "Auch die Textverarbeitung bekam nichts"; else falsch "Dokument: $(cat "$dokument")"; fi
vorn "$(fensterMit "^Karnelio, Textverarbeitung")"
taste Return
kill "$dritte" 2>/dev/null

# 4. Beenden, während der Text draußen ist: Frage, "Nein" lässt die Textverarbeitung in Ruhe.
vorn "$haupt"
taste ctrl+w
bis '[ "$(cat "$dokument" 2>/dev/null)" = "Heute war es warm. Und sonnig. Abends Wind." ]' 35 || falsch "Senden (4)"
sleep 2   # Karnelio sendet noch die Rechtschreibprüfung
vorn "$haupt"
taste F12
if bis '[ -n "$(fensterMit "^Karnelio, Textverarbeitung")" ]' 10; then ok "Beenden fragt, ob der Text zurückgeholt wird"
else falsch "Beenden fragt nicht"; fi
foto 5_frage_beim_beenden
vorn "$(fensterMit "^Karnelio, Textverarbeitung")"
taste alt+n
warteEnde || falsch "Karnelio endet nach »Nein« nicht"
if [ -n "$(ersatzPids)" ] && [ "$(cat "$dokument")" = "Heute war es warm. Und sonnig. Abends Wind." ]; then
    ok "»Nein« lässt die Textverarbeitung mit ihrem Text offen"
else falsch "Textverarbeitung nach »Nein«: $(ersatzPids) »$(cat "$dokument")«"; fi

echo "$fehler Fehler"
exit $((fehler > 0))
