#!/bin/bash
# Probiert Suchen und Ersetzen in einem echten Fenster (Xvfb, xdotool) über ein Karnelio mit
# 30000 Tagen aus, wie ein Benutzer:
#   1. Strg+F, "zebrastreifen" (nur im letzten Tag) suchen; das Hauptfenster zeigt den Tag.
#   2. Eine lange Suche ohne Treffer mit "Abbrechen" (Alt+R) anhalten: keine Meldung.
#   3. F3 sucht mit dem Suchtext weiter und schließt den Dialog beim Treffer; gemessen wird die
#      Zeit von F3 bis zum geschlossenen Dialog.
#   4. "Text ersetzen..." öffnen, suchen, Bildschirmfotos.
# Bildschirmfotos (1280×800 und 800×600) kommen nach AUSGABE (Vorgabe /tmp/karnelio-suchen).
#   bash werkzeuge/suchen_pruefen.sh [Pfad zu karnelio] [KARNELIO-ORDNER mit 30000 Tagen]
# Von Hand auszuführen (nicht Teil von ctest).
set -u
programm=$(readlink -f "${1:-$(dirname "$0")/../build/bin/karnelio}")
vorlage=${2:-}
ausgabe=${AUSGABE:-/tmp/karnelio-suchen}
[ -x "$programm" ] || { echo "Programm fehlt: $programm" >&2; exit 2; }
for p in Xvfb xdotool import; do
    command -v $p >/dev/null || { echo "$p fehlt (apt-get install xvfb xdotool imagemagick)" >&2; exit 2; }
done
mkdir -p "$ausgabe"
. "$(dirname "$0")/fensterhilfe.sh"

starteAnzeige() {
    starteXvfb "$1"
}
beendeAnzeige() {
    kill "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null
    xpid=
}
foto() { import -window root "$ausgabe/$1.png" && echo "Foto $ausgabe/$1.png"; }
# Wartet, bis kein sichtbares Fenster mit dem Titel mehr da ist; gibt die Millisekunden aus.
wartetBisWeg() {
    local anfang=$(date +%s%N)
    for _ in $(seq 3000); do
        sichtbar "$1" || { echo $((($(date +%s%N) - anfang) / 1000000)); return 0; }
        sleep 0.01
    done
    return 1
}
beende() {
    [ -z "$pid" ] && return
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
}

neueOrdner
if [ -n "$vorlage" ]; then
    cp -r "$vorlage"/. "$KARNELIO_ORDNER"/
else
    python3 "$(dirname "$0")/tagebuch_erzeugen.py" "$KARNELIO_ORDNER" --tage 30000 --ab 01.01.1950 >/dev/null
fi
[ -f "$KARNELIO_ORDNER/Info.Txt" ] || printf 'Tagebuch\r\n' >"$KARNELIO_ORDNER/Info.Txt"
printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
letzter=$(ls "$KARNELIO_ORDNER"/*/ | grep -E '^[0-9]{8}\.TXT$' | sort | tail -1 | cut -c1-8)
letzterText="${letzter:6:2}.${letzter:4:2}.${letzter:0:4}"

for groesse in ${GROESSEN:-1280x800 800x600}; do
    # Eigene Einstellungen je Lauf: die Instanzwache des vorigen Laufs stört nicht.
    export KARNELIO_WINDIR=$wurzel/windows-$groesse
    mkdir -p "$KARNELIO_WINDIR"
    printf '[Karnelio]\r\nAutoTip=0\r\nTitelAus=1\r\nAutosave=60\r\n' >"$KARNELIO_WINDIR/MERIDAX.INI"
    # Der beendete Lauf davor steht noch in der Netzwache des Karnelios.
    rm -f "$KARNELIO_ORDNER/NetWatch.Ini"
    starteAnzeige "$groesse"
    starte
    haupt=$(warteAuf "Karnelio|Tagebuch|tagebuch") || { falsch "$groesse: Hauptfenster erscheint nicht"; beendeAnzeige; continue; }
    xdotool windowfocus --sync "$haupt" 2>/dev/null; sleep 0.5
    xdotool key ctrl+f
    dialog=$(warteAuf "Textsuche") && ok "$groesse: Strg+F öffnet die Textsuche" || falsch "$groesse: Strg+F"
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    xdotool type --delay 15 "zebrastreifen"
    sleep 0.7
    foto "suchen-$groesse"
    xdotool key alt+s   # Enter gäbe im Suchtext eine neue Zeile
    # Der Dialog bleibt offen; der Treffer steht im Hauptfenster.
    sleep 4
    xdotool search --onlyvisible --name "Karnelio, Text suchen" >/dev/null 2>&1 && falsch "$groesse: kein Treffer gemeldet"
    foto "suchen-treffer-$groesse"
    xdotool key alt+r
    sleep 0.5
    sichtbar "Textsuche" && falsch "$groesse: Zurück schließt nicht" || ok "$groesse: Zurück schließt die Textsuche"
    foto "hauptfenster-treffer-$groesse"

    # Lange Suche ohne Treffer, abgebrochen.
    xdotool windowfocus --sync "$haupt" 2>/dev/null
    xdotool key ctrl+f
    dialog=$(warteAuf "Textsuche")
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    xdotool key ctrl+a
    xdotool type --delay 15 "xylophonquartett"
    sleep 0.6
    # Über 30000 Tage dauert die Suche nur Bruchteile einer Sekunde: gleich abbrechen.
    xdotool key alt+s
    sleep 0.05
    xdotool key alt+r
    sleep 1
    foto "suchen-abgebrochen-$groesse"
    if sichtbar "Karnelio, Text suchen"; then
        falsch "$groesse: nach Abbrechen kam eine Meldung (oder die Suche war schon zu Ende)"
        xdotool key Return
    else
        ok "$groesse: Abbrechen hält die Suche an, ohne Meldung"
    fi
    sichtbar "Textsuche" && ok "$groesse: der Dialog bleibt nach Abbrechen offen" || falsch "$groesse: Dialog nach Abbrechen zu"
    xdotool key ctrl+a
    xdotool type --delay 15 "zebrastreifen"
    sleep 0.6
    xdotool key alt+r
    sleep 0.5

    # F3: sucht sofort und schließt beim Treffer (vorher wird der Cursor an den Anfang gesetzt).
    xdotool windowfocus --sync "$haupt" 2>/dev/null
    xdotool key ctrl+Home
    xdotool key F3
    warteAuf "Textsuche" >/dev/null
    ms=$(wartetBisWeg "Textsuche") && ok "$groesse: F3 sucht weiter und schließt beim Treffer ($ms ms von F3 bis zum geschlossenen Dialog)" \
        || falsch "$groesse: F3 schließt nicht"
    foto "f3-treffer-$groesse"

    # Text ersetzen: Bearbeiten, Suchen und ersetzen, Text ersetzen.
    xdotool windowfocus --sync "$haupt" 2>/dev/null
    xdotool key alt+b
    sleep 0.3
    xdotool key s
    sleep 0.3
    xdotool key e
    dialog=$(warteAuf "Text ersetzen") && ok "$groesse: Text ersetzen öffnet" || falsch "$groesse: Text ersetzen"
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    xdotool type --delay 15 "Gartenhaus"
    xdotool key Tab
    xdotool type --delay 15 "Gartenlaube"
    sleep 0.6
    xdotool key alt+s
    sleep 3
    foto "ersetzen-$groesse"
    xdotool key alt+r
    sleep 0.5
    sichtbar "Text ersetzen" && falsch "$groesse: Ersetzen bleibt offen" || ok "$groesse: Zurück schließt Text ersetzen"
    beende
    cp "$wurzel/ausgabe.txt" "$ausgabe/ausgabe-$groesse.txt" 2>/dev/null
    beendeAnzeige
done
echo "letzter Tag mit Zebrastreifen: $letzterText"
[ "$fehler" = 0 ] && echo "alles gut" || { echo "$fehler Fehler"; exit 1; }
